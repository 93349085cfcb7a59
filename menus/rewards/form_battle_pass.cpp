/*
 * Runs the battle pass, where collected stars open levels that hold a free gift and a members'
 * gift. `_Init` derives the whole screen from the star count, the membership and the stored
 * "taken" flags. A click goes through `TakeGift`, which checks the claim, has `AddGift` pay it
 * out, stores the flag and calls `_Init` again. Buying the membership only sends a request to the
 * store; the grant happens in `PurchaseSuccess`.
 */
#include "menus/rewards/form_battle_pass.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/services/store.h"
#include "engine/ui/label.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "foundation/ui/kit.h"
#include "menus/main/form_menu.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_get_coin.h"
#include "menus/popups/popup_gift_hero.h"
#include "menus/rewards/item_battle_pass.h"
#include "menus/rewards/membership.h"
#include "menus/rewards/reward_tables.h"
#include "modes/heroes/form_hero.h"
#include "modes/story/form_story.h"
#include "online/logger/log_manager.h"

namespace brawlora {
namespace {

constexpr float kNeedMemberSeconds = 1.5f;

MenuManager* Menu() { return MenuManager::Instance(); }

// The key is the track's prefix followed by the level's index, so free level 3 is stored under
// "keyGetFreeBattlePass3". Changing a prefix or reordering the levels would attach old claims to
// the wrong gifts.
std::string TakenKey(bool isFree, int level) {
  return fmt::format("{}{}", isFree ? FormBattlePass::kFreeTakenKey : FormBattlePass::kGloryTakenKey, level);
}

const std::vector<BattlePassData>& Levels() { return RewardTables::Get().dataBattlePass; }

}  // namespace

void FormBattlePass::Open() {
  // Refreshes before the screen is opened, so it appears with current stars and claims.
  _Init();
  FormBase::Open();
}

void FormBattlePass::_Init() {
  EnsureBuilt();
  const bool member = VariableSystem::IsVipBattlePass;
  objBtnBuy->SetActive(!member);
  objTxtYouBecomeMember->SetActive(member);
  const int stars = VariableSystem::StarCollect;
  const std::vector<BattlePassData>& levels = Levels();
  const int last = static_cast<int>(levels.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    // Items and levels share an index, because the layout creates one item for each entry of this
    // same table, in the same order.
    ItemBattlePass& item = *arrItemBattlePass[static_cast<std::size_t>(i)];
    const BattlePassData& level = levels[static_cast<std::size_t>(i)];
    const int needed = level.valueCondition;
    item.SetCondition(needed);
    // Picks the level for the bar: the last one reached, or the one after it once its free gift is
    // taken. With thresholds 10, 20 and 30 and 20 stars, taking free gifts 0 and 1 gives 2, so the
    // bar reads 20/30; with gift 1 still waiting it gives 1 and reads 20/20.
    if (stars >= needed) lvBattlePassCurrent = i;
    if (Prefs().GetBool(TakenKey(true, i))) {
      item.ShowObjDone(true);
      lvBattlePassCurrent = std::min(lvBattlePassCurrent + 1, last);
    }
    if (Prefs().GetBool(TakenKey(false, i))) item.ShowObjDone(false);
    // Hero gifts are skipped because the layout gives them no count label to write to.
    if (level.giftFree.typeGift != TypeUnlock::Hero) item.SetCountGift(level.giftFree.valueGift, true);
    if (level.giftGlory.typeGift != TypeUnlock::Hero) item.SetCountGift(level.giftGlory.valueGift, false);
    item.ShowEffCanGift(stars >= needed, true);
    item.SetLock(stars < needed, true);
    // Only for members does the glory track follow the stars; for others this method leaves its
    // lock and highlight as they are.
    if (member) {
      item.ShowEffCanGift(stars >= needed, false);
      item.SetLock(stars < needed, false);
    }
  }
  const int needed = levels[static_cast<std::size_t>(lvBattlePassCurrent)].valueCondition;
  // The casts avoid integer division, which would turn 20/30 into 0. The clamp holds the bar at
  // full when the stars exceed the threshold, as 45 of 30 would.
  imgFillAmount->FillTo(std::clamp(static_cast<float>(stars) / static_cast<float>(needed), 0.0f, 1.0f), 0.3f);
  txtStarCondition->SetText(fmt::format("{}/{}", stars, needed));
}

void FormBattlePass::_OnClickGiftFree(int level) { TakeGift(level, true); }

void FormBattlePass::_OnClickGiftGlory(int level) { TakeGift(level, false); }

void FormBattlePass::TakeGift(int level, bool isFree) {
  // Checked before anything about the level, so a non-member gets the notice on a glory gift even
  // when the stars do not reach it.
  if (!isFree && !VariableSystem::IsVipBattlePass) {
    PlaySoundClick();
    noticeTimer_.Stop();
    noticeTimer_ = Run(OnShowPopupNeedMember());
    return;
  }
  if (level < 0 || level >= std::ssize(Levels())) return;
  const BattlePassData& data = Levels()[static_cast<std::size_t>(level)];
  // A gift already taken or not yet reached is ignored without a message.
  if (Prefs().GetBool(TakenKey(isFree, level)) || VariableSystem::StarCollect < data.valueCondition) return;
  const GiftDataPass& gift = isFree ? data.giftFree : data.giftGlory;
  AddGift(gift.typeGift, gift.valueGift, gift.idSoul, gift.indexHero);
  // Must be stored before `_Init` below, which reads the flag to mark the gift as done and to move
  // the bar on.
  Prefs().SetBool(TakenKey(isFree, level), true);
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound(MenuSound::kReward);
  _Init();
}

// Static, so a gift can be granted without this screen. In each case the value is credited first
// and the popup comes second; without a menu the gift is still granted, only not shown.
void FormBattlePass::AddGift(TypeUnlock typeGift, int value, SoulsID idSouls, int idHero) {
  MenuManager* menu = Menu();
  switch (typeGift) {
    case TypeUnlock::Coin:
      VariableSystem::AddCoins(value);
      LogManager::LogResource("source", "giftbattlepass", "", "coin", value, VariableSystem::LevelMax);
      if (menu) menu->formPopupGetCoin->_Init(value, 0);
      break;
    case TypeUnlock::CoinPvp:
      VariableSystem::CoinPvp = VariableSystem::CoinPvp + value;
      LogManager::LogResource("source", "giftbattlepass", "", "coinpvp", value, VariableSystem::LevelMax);
      if (menu) menu->popupGetCoinPvp->_Init(value);
      break;
    case TypeUnlock::Souls:
      VariableSystem::AddSouls(idSouls, value);
      if (menu) menu->formPopupGetSoul->_Init(value, ToIndex(idSouls));
      break;
    case TypeUnlock::Hero:
      // A hero that the table in use lacks is never indexed.
      if (idHero < 0 || idHero >= std::ssize(DataCache::arrCharData)) break;
      // The unlock goes into the shared character table and is then saved; the hero screen is
      // refreshed after that, so it reads the new state.
      DataCache::arrCharData[static_cast<std::size_t>(idHero)].isUnlock = true;
      DataCache::SaveDataChar(idHero);
      if (menu) menu->formHero->_Init();
      // The popup counts its heroes from `kFirstHero`, so the hero id is shifted down by that
      // much.
      if (menu) menu->formGiftHero->Init(idHero - PopupGiftHero::kFirstHero);
      break;
    default:
      break;
  }
}

Routine FormBattlePass::OnShowPopupNeedMember() {
  objNeedBecomeMember->SetActive(true);
  co_await Seconds(kNeedMemberSeconds);
  objNeedBecomeMember->SetActive(false);
}

void FormBattlePass::_OnClickGoPlay() {
  PlaySoundClick();
  VariableSystem::gameMode = GameMode::Story;
  MenuManager* menu = Menu();
  // The story opens before this screen closes, so `Close` finds it when it passes it to
  // `ShowWhatIsUnder`.
  if (menu) menu->formStory->Open();
  if (menu && menu->formHero && menu->formHero->isOpened) menu->formHero->Close();
  Close();
}

void FormBattlePass::_OnClickBuyBattlePass() {
  PlaySoundClick();
  // Only starts the purchase; nothing is granted here.
  if (CC_Interface::current) CC_Interface::current->PurchaseItem(IAP_Product::brw_dragonmember);
}

void FormBattlePass::PurchaseSuccess() {
  // When no membership is granted, the welcome, the menu icon and the redraw are all skipped.
  if (!GrantMembership()) return;
  objPopupGiftDragonMember->SetActive(true);
  if (MenuManager* menu = Menu(); menu) menu->formMenu->ShowIconX2Online(true);
  _Init();
}

void FormBattlePass::_OnClickOk() {
  PlaySoundClick();
  objPopupGiftDragonMember->SetActive(false);
}

void FormBattlePass::Close() {
  // The members-only notice goes with the screen, rather than waiting to be taken down later.
  noticeTimer_.Stop();
  // Stopping the routine also cancels the hide at its end, so the notice has to be taken down by
  // hand.
  if (objNeedBecomeMember) objNeedBecomeMember->SetActive(false);
  if (MenuManager* menu = Menu()) menu->ShowWhatIsUnder(menu->formStory.Get());
  FormBase::Close();
}

}  // namespace brawlora
