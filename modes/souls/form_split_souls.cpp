/*
 * Lets the player choose a held tier and split one or all of its souls. A click on a tile stores
 * the choice and fills the three slots, and `_OnClickSplit` carries it out and clears the page
 * through `_Init`. `isSplit` says whether a choice is waiting, and the stored tiers and `soulsAdd`
 * mean something only while it is set.
 */
#include "modes/souls/form_split_souls.h"

#include "engine/ui/label.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "menus/system/popup_title_notify.h"
#include "modes/souls/form_soul_manager.h"
#include "modes/souls/soul_slots.h"

namespace brawlora {
namespace {

/// Souls of the tier below that one soul splits into.
constexpr int kSoulsPerSplit = 2;

// Soul2 gives Soul1. Soul1 itself must not come here, and `_OnClickChooseItem` turns it away
// first.
SoulsID Below(SoulsID soul) { return static_cast<SoulsID>(ToIndex(soul) - 1); }

}  // namespace

void FormSplitSouls::Open() {
  EnsureBuilt();
  // A choice made on an earlier visit may hold more souls than the player has now: it goes with the visit.
  isSplit = false;
  _Init();
  FormBase::Open();
}

void FormSplitSouls::_Init() {
  itemCombine->OnClear();
  itemResult1->OnClear();
  itemResult2->OnClear();
  txtMaxMerge->SetText("(0)");
  idItemSelected = -1;
  GenSoulsHave();
}

void FormSplitSouls::GenSoulsHave() {
  lstItemData = SoulsHeld();
  FillTiles(arrItemSouls, lstItemData);
  objEmpty_->SetActive(lstItemData.empty());
}

void FormSplitSouls::_OnClickChooseItem(int tile) {
  if (tile < 0 || tile >= static_cast<int>(arrItemSouls.size()) || !arrItemSouls[tile]->isHaveItem) return;
  PlaySoundClick();
  // The lowest tier has nothing below it. The notice leaves an earlier choice standing, so that
  // one can still be split.
  if (arrItemSouls[tile]->ID == SoulsID::Soul1) {
    if (PopupTitleNotify* notice = MenuManager::Instance()->popupTitleNotify.Get())
      notice->_Init(Key::CannotSplitSoul1);
    return;
  }
  if (isSplit && tile == idItemSelected) return;
  // Fills the tiles from the souls held now, before `countItem` is read from the chosen one.
  GenSoulsHave();
  isSplit = true;
  idItemSelected = tile;
  ItemSoulMerge& chosen = *arrItemSouls[tile];
  chosen.objSelected->SetActive(true);
  soulsMergeCurrent = chosen.ID;
  soulsResult = Below(soulsMergeCurrent);
  itemCombine->OnCheckCombine(soulsMergeCurrent);
  itemResult1->OnCheckCombine(soulsResult);
  itemResult2->OnCheckCombine(soulsResult);
  // The yield of splitting everything: 7 souls give 14.
  soulsAdd = kSoulsPerSplit * chosen.countItem;
  chosen.ShowCount(chosen.countItem - 1);
  txtMaxMerge->SetText("(" + std::to_string(chosen.countItem) + ")");
}

void FormSplitSouls::_OnClickSplit(bool isNormal) {
  PlaySoundClick();
  if (!isSplit) return;
  // Cleared first, so another click does nothing until a tile is chosen again.
  isSplit = false;
  // `soulsAdd` was made from the full count, so dividing gives it back: 14 / 2 spends all 7 and
  // grants 14. A normal split spends 1 and grants 2.
  const int spent = isNormal ? 1 : soulsAdd / kSoulsPerSplit;
  FormSoulManager::AddGift(ToIndex(soulsResult), kSoulsPerSplit * spent, true);
  VariableSystem::SpendSouls(soulsMergeCurrent, spent);
  // Comes after both the grant and the spending, since it lists the souls held anew.
  _Init();
}

}  // namespace brawlora
