/*
 * Decides whether a milestone's chest is locked, claimable or claimed, draws that state, and pays
 * the claim. CurrentState derives the answer from the videos counted in the cycle and two store
 * entries, and nothing caches it: _Init draws from it, and _GetGift asks again before paying, then
 * writes both entries so that the next look finds the chest claimed.
 */
#include "menus/rewards/item_gift_watch_ads.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/services/store.h"
#include "engine/ui/label.h"
#include "foundation/core/utils.h"
#include "foundation/player/variable_system.h"
#include "foundation/ui/kit.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_get_coin.h"
#include "menus/rewards/form_watch_ads.h"
#include "menus/rewards/reward_tables.h"

namespace brawlora {
namespace {

/// Claimed at least once, and claimed in a given cycle.
std::string EverKey(int id) { return fmt::format("giftedShowad_{}", id); }
// Cycle 2 and id 1 give giftShowAdWeek_2_1, so each cycle has entries of its own.
std::string CycleKey(int cycle, int id) { return fmt::format("giftShowAdWeek_{}_{}", cycle, id); }

}  // namespace

const AdsMilestone& ItemGiftWatchAds::Milestone() const { return RewardTables::Get().adsMilestones.at(Id); }

// CountWeekAds counts from 0: with a base of 500 the first cycle pays 500, and the third, at 2,
// pays 1500.
int ItemGiftWatchAds::Amount() const { return Milestone().coinAdd * (VariableSystem::CountWeekAds + 1); }

ItemGiftWatchAds::State ItemGiftWatchAds::CurrentState() const {
  const int cycle = std::clamp<int>(VariableSystem::CountWatchAdsAll, 0, FormWatchAds::kVideosACycle);
  if (cycle < Milestone().maxAds) return State::Locked;
  // A chest that was never claimed is claimable whatever the cycle, so the cycle's entry is not
  // looked at.
  if (Prefs().GetInt(EverKey(Id)) != 1) return State::Claimable;
  // In the first cycle a milestone is claimed once for good; from the second on, once a cycle.
  if (VariableSystem::CountWeekAds == 0) return State::Claimed;
  return Prefs().GetInt(CycleKey(VariableSystem::CountWeekAds, Id)) == 1 ? State::Claimed : State::Claimable;
}

void ItemGiftWatchAds::_Init() {
  txtCoinAdd->SetText("+" + Core::Util::Utils::formatStringWithDot(Amount()));
  txtProcess->SetText(fmt::format("{}/{}", static_cast<int>(VariableSystem::CountWatchAdsAll), Milestone().maxAds));
  switch (CurrentState()) {
    case State::Locked:
      Lock();
      break;
    case State::Claimable:
      Open();
      break;
    case State::Claimed:
      Opened();
      break;
  }
}

void ItemGiftWatchAds::Lock() {
  tile->SetState(kit::TileWidget::State::Locked);
  objNotify->SetActive(false);
  objGifted->SetActive(false);
  btnClick->SetActive(false);
  txtProcess->Owner().SetActive(true);
}

void ItemGiftWatchAds::Open() {
  tile->SetState(kit::TileWidget::State::Ready);
  objNotify->SetActive(true);
  objGifted->SetActive(false);
  btnClick->SetActive(true);
  txtProcess->Owner().SetActive(false);
}

void ItemGiftWatchAds::Opened() {
  tile->SetState(kit::TileWidget::State::Claimed);
  objNotify->SetActive(false);
  objGifted->SetActive(true);
  btnClick->SetActive(false);
  txtProcess->Owner().SetActive(false);
}

void ItemGiftWatchAds::_GetGift() {
  // A second press finds the state Claimed and is not paid again.
  if (CurrentState() != State::Claimable) return;
  const int amount = Amount();
  VariableSystem::LogResource("source", "formwatchads", amount);
  VariableSystem::AddCoins(amount);
  MenuManager* menu = MenuManager::Instance();
  // Comes after AddCoins, so that the wallet is refreshed with the new sum.
  if (menu) menu->formWatchAds->SetTextCoin();
  if (menu) menu->formPopupGetCoin->_Init(amount, 0);
  Prefs().SetInt(EverKey(Id), 1);
  // Written in the first cycle as well, although CurrentState reads it only from the second on.
  Prefs().SetInt(CycleKey(VariableSystem::CountWeekAds, Id), 1);
  Opened();
}

}  // namespace brawlora
