/*
 * Runs the merge tab and its result popup. Choosing a tile fills the slots, the chance and the
 * number of attempts; a merge then draws its attempts, shows the result, books the souls won and
 * spent, and resets the tab. isCombine tells whether a choice is ready: a choice sets it, a merge
 * or an opening clears it, so each merge needs a fresh choice. Spending has to come before _Init,
 * which rereads what the player holds.
 */
#include "modes/souls/form_merge_soul.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/show_hide_animator.h"
#include "foundation/core/random_tools.h"
#include "foundation/player/variable_system.h"
#include "foundation/ui/kit/words.h"
#include "menus/menu_manager.h"
#include "menus/system/popup_title_notify.h"
#include "modes/souls/form_soul_manager.h"
#include "modes/souls/soul_slots.h"
#include "modes/souls/soul_tables.h"
#include "modes/souls/soul_views.h"

namespace brawlora {
namespace {

constexpr float kPercent = 100;
/// Souls of a tier that one attempt puts in.
constexpr int kSoulsPerAttempt = 2;

// Checks no upper bound; _OnClickChooseItem turns Soul10 away before it gets here.
SoulsID Next(SoulsID soul) { return static_cast<SoulsID>(ToIndex(soul) + 1); }

}  // namespace

// The result popup.

void PopupMergeResult::_Init(bool isSuccess, SoulsID soulsID, int countMain, bool isHaveFailAttach, SoulsID soulsAttach,
                             int countAttach_) {
  // The popup's parts exist only after the build, and this may be its first use.
  EnsureBuilt();
  objMergeSuccess->SetActive(isSuccess);
  objMergeFailed->SetActive(!isSuccess);
  btnOk->SetActive(false);
  isAttach = isHaveFailAttach;
  soulsIDAttach = soulsAttach;
  countAttach = countAttach_;
  imgItemMains->SetPicture(SoulPicture(soulsID));
  txtCountItemMain->SetText("+" + std::to_string(countMain));
  Open();
}

void PopupMergeResult::Open() {
  FormBase::Open();
  // Stops the wait of an earlier opening, which could otherwise show the button too soon.
  showOk_.Stop();
  showOk_ = Run(IEShowOk());
}

Routine PopupMergeResult::IEShowOk() {
  co_await Seconds(kOkDelay);
  btnOk->SetActive(true);
}

void PopupMergeResult::_OnClickReceived() {
  PlaySoundClick();
  if (!isAttach) {
    Close();
    return;
  }
  // The failures of a fast merge follow on a second page.
  if (uiController) uiController->Show();
  objMergeSuccess->SetActive(false);
  objMergeFailed->SetActive(true);
  imgItemMains->SetPicture(SoulPicture(soulsIDAttach));
  txtCountItemMain->SetText("+" + std::to_string(countAttach));
  // Cleared so that the next tap closes the popup.
  isAttach = false;
}

// The merge tab.

void FormMergeSoul::Open() {
  EnsureBuilt();
  isCombine = false;
  _Init();
  FormBase::Open();
}

void FormMergeSoul::_Init() {
  itemCombine1->OnClear();
  itemCombine2->OnClear();
  itemResult->OnClear();
  txtMaxMerge->SetText("(0)");
  txtProbability->SetText("");
  idItemSelected = -1;
  GenSoulsHave();
}

void FormMergeSoul::GenSoulsHave() {
  lstItemData = SoulsHeld();
  FillTiles(arrItemSouls, lstItemData);
  objEmpty_->SetActive(lstItemData.empty());
}

void FormMergeSoul::_OnClickChooseItem(int tile) {
  PlaySoundClick();
  if (tile < 0 || tile >= static_cast<int>(arrItemSouls.size())) return;
  const ItemSoulMerge& item = *arrItemSouls[tile];
  if (!item.isHaveItem) return;
  if (item.ID == SoulsID::Soul10) {
    if (PopupTitleNotify* notice = MenuManager::Instance()->popupTitleNotify.Get())
      notice->_Init(Key::CannotMergeSoul10);
    return;
  }
  if (item.countItem < kSoulsPerAttempt) {
    OpenPopupNotSouls(ToIndex(item.ID));
    return;
  }
  if (isCombine && tile == idItemSelected) return;
  // Refills the tiles before the new choice is marked, as the frame and the reduced count below go
  // on the same tiles.
  GenSoulsHave();
  isCombine = true;
  idItemSelected = tile;
  ItemSoulMerge& chosen = *arrItemSouls[tile];
  chosen.objSelected->SetActive(true);
  soulsMergeCurrent = chosen.ID;
  soulsResult = Next(soulsMergeCurrent);
  itemCombine1->OnCheckCombine(soulsMergeCurrent);
  itemCombine2->OnCheckCombine(soulsMergeCurrent);
  itemResult->OnCheckCombine(soulsResult);
  // Integer division drops an odd soul: 7 held give 3 attempts. The tile then shows 5, what is
  // left once one attempt's two are put in.
  soulsAdd = chosen.countItem / kSoulsPerAttempt;
  chosen.ShowCount(chosen.countItem - kSoulsPerAttempt);
  txtMaxMerge->SetText("(" + std::to_string(soulsAdd) + ")");
  // A table value of 0.25 becomes 25. The label rounds it to a whole percent, while the draw uses
  // it unrounded.
  probabilityCur = SoulTables::Get().lstProbability.at(ToIndex(soulsMergeCurrent)) * kPercent;
  txtProbability->SetText(fmt::format("{}%", std::lround(probabilityCur)));
}

// The tier counts from 0, the texts from 1: tier 2 names souls 3 and 4.
void FormMergeSoul::OpenPopupNotSouls(int tier) {
  (kit::Words(Key::NotifyMerge1) + " " + std::to_string(tier + 1)).ShowOn(*txtInforNotEnoughSoul1);
  (kit::Words(Key::NotifyMerge2) + " " + std::to_string(tier + 2)).ShowOn(*txtInforNotEnoughSoul2);
  popupNotEnoughPiece->SetActive(true);
}

void FormMergeSoul::_OnClickCloseNotEnough() {
  PlaySoundClick();
  popupNotEnoughPiece->SetActive(false);
}

bool FormMergeSoul::Attempt() const {
  // The two weights add up to 100, and index 0 is the success.
  const int drawn = RandomByWeight::Choose({probabilityCur, kPercent - probabilityCur});
  Log::Info("Probability: {}-{} ----->:{}", probabilityCur, kPercent - probabilityCur, drawn);
  return drawn == 0;
}

void FormMergeSoul::_OnClickMergeNormal() {
  PlaySoundClick();
  if (!isCombine) return;
  isCombine = false;
  if (Attempt()) {
    popupMergeResult->_Init(true, soulsResult, 1);
    FormSoulManager::AddGift(ToIndex(soulsResult), 1, false);
    VariableSystem::SpendSouls(soulsMergeCurrent, kSoulsPerAttempt);
    souls::PlayRewardSound();
  } else {
    popupMergeResult->_Init(false, soulsMergeCurrent, 1);
    // One of the two souls put in is lost, the other stays.
    VariableSystem::SpendSouls(soulsMergeCurrent, 1);
  }
  _Init();
}

void FormMergeSoul::_OnClickMergeFast() {
  if (!isCombine) {
    PlaySoundClick();
    return;
  }
  // Handed over before the click sound, since the normal merge plays its own.
  if (soulsAdd == 1) return _OnClickMergeNormal();
  PlaySoundClick();
  isCombine = false;
  int successes = 0;
  int failures = 0;
  for (int attempt = 0; attempt < soulsAdd; ++attempt) (Attempt() ? successes : failures) += 1;
  if (successes > 0) {
    popupMergeResult->_Init(true, soulsResult, successes, failures > 0, soulsMergeCurrent, failures);
    FormSoulManager::AddGift(ToIndex(soulsResult), successes, false);
    // With 3 attempts, 2 successes and 1 failure cost 1 + 2 * 2 = 5 souls. The cost cannot pass
    // the holdings, as even successes alone take 2 * soulsAdd.
    VariableSystem::SpendSouls(soulsMergeCurrent, failures + kSoulsPerAttempt * successes);
    souls::PlayRewardSound();
  } else {
    popupMergeResult->_Init(false, soulsMergeCurrent, failures);
    VariableSystem::SpendSouls(soulsMergeCurrent, failures);
  }
  _Init();
}

}  // namespace brawlora
