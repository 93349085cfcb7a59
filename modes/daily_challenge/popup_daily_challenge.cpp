/*
 * Runs the daily challenge's popup in the menu: opening it fills in the free or the bought entry,
 * and accepting leads on to the hero pick. The free button and the purchase's grant meet in
 * _OnClickAccept, so both set the game mode and mark the day's offer in the same way. The main
 * menu's outline is switched off on opening and on again in Close, and the accept path depends on
 * that order.
 */
#include "modes/daily_challenge/popup_daily_challenge.h"

#include "engine/ui/label.h"
#include "foundation/core/utils.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/fighters/roster.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/presentation.h"
#include "foundation/player/variable_system.h"
#include "menus/main/form_menu.h"
#include "menus/menu_manager.h"
#include "menus/shop/localize_price.h"
#include "modes/daily_challenge/daily_challenge_data.h"
#include "modes/select/form_select_hero_story.h"

namespace brawlora {
namespace {

constexpr int kNotOffered = 0, kOffered = 1;
/// The review presentation's second raid boss sells its own entry, which pays twice the coins.
constexpr int kSecondRaidBoss = 2;
// Positions in the gift lists. The free gifts, the paid gifts and Gifts() all have to keep coins
// first and PvP coins second.
constexpr int kCoinGift = 0, kPvpCoinGift = 1;

// Outside the review presentation the stored raid boss is ignored, so a leftover value of 2 does
// not change the entry on sale.
bool IsSecondRaidBoss() { return IsForReview() && VariableSystem::IdPlayRaidBoss == kSecondRaidBoss; }

/// The entry on sale, whose price the bought entry's button shows.
IAP_Product EntryProduct() {
  // Both the price shown and the purchase ask here, so they name the same product as long as the
  // chosen raid boss does not change while the popup is open.
  return IsSecondRaidBoss() ? IAP_Product::brw_challengechance2 : IAP_Product::brw_challengechance1;
}

/// The challenge counts as offered today once the popup has been taken or dismissed.
void MarkOffered() {
  // Writes only over "not offered", so any other value already stored is kept.
  if (VariableSystem::IsPlayedChallenge == kNotOffered) VariableSystem::IsPlayedChallenge = kOffered;
}

FormMenu* MainMenu() {
  MenuManager* menu = MenuManager::Instance();
  return menu ? menu->formMenu.Get() : nullptr;
}

}  // namespace

// EnsureBuilt has to come first, since all the objects and labels used below are bound by Build.
void PopupDaillyChallenge::Open() {
  EnsureBuilt();
  const DailyChallengeData& data = *DailyChallengeData::Instance();
  const bool free = DailyChallengeData::IsFree;
  objForFree->SetActive(free);
  for (const Ref<GameObject>& paid : {objForPay, labelX2_1, labelX2_2}) paid->SetActive(!free);
  if (FormMenu* menu = MainMenu()) menu->SetEnableOutline(false);
  FormBase::Open();

  const DataGiftChallenge& band = data.dataChallenge[std::size_t(data.ID)];
  const int paidCoins = band.giftPayer[kCoinGift].valueAdd;
  if (free) {
    txtCoin->SetText("+" + Utils::formatStringWithDot(band.giftFree[kCoinGift].valueAdd));
  } else {
    // With a paid gift of 500 coins, the second raid boss shows 1000 and any other bought entry
    // 500.
    txtCoin->SetText(std::to_string(IsSecondRaidBoss() ? 2 * paidCoins : paidCoins));
  }
  txtCoinPvp->SetText(std::to_string(data.Gifts()[kPvpCoinGift].valueAdd));
  objGiftCoinPvp->SetActive(!IsForReview());
  localizePrice->Show(EntryProduct());
  ShowChallenger();
}

// With four bots, indexes 0 to 3 are drawn. For -1, 4 or an empty list the figure is hidden and
// the method returns before it reads the list.
void PopupDaillyChallenge::ShowChallenger() {
  const DailyChallengeData& data = *DailyChallengeData::Instance();
  const std::vector<EnemyID>& bots = data.Bots();
  const int today = DailyChallengeData::IdBot;
  const bool drawn = today >= 0 && today < std::ssize(bots);
  figure_->Owner().SetActive(drawn);
  if (!drawn) return;
  const RosterEntry& challenger = Roster::Get().Enemy(bots[std::size_t(today)]);
  figure_->SetLook(challenger.look);
  txtChallenger_->SetText(challenger.name);
}

void PopupDaillyChallenge::_OnClickAccept() {
  VariableSystem::gameMode = GameMode::Challenge;
  VariableSystem::GetStrongestHeroBP();
  if (MenuManager* menu = MenuManager::Instance()) menu->formSelectHeroStory->Open();
  MarkOffered();
  Close();
  // Close has just switched the outline on again, but the hero pick is now open over the menu, so
  // it is switched off once more. Moving this line above Close would leave the outline on.
  if (FormMenu* menu = MainMenu()) menu->SetEnableOutline(false);
}

// The popup stays open during the purchase; it is OnSuccessIAP that moves on. Without a platform
// interface only the click is heard.
void PopupDaillyChallenge::_OnBuyIAP() {
  PlaySoundClick();
  if (!CC_Interface::current) return;
  CC_Interface::current->PurchaseItem(EntryProduct());
}

void PopupDaillyChallenge::OnSuccessIAP() { _OnClickAccept(); }

void PopupDaillyChallenge::_OnClickClose() {
  MarkOffered();
  if (FormMenu* menu = MainMenu(); menu && !IsForReview()) menu->objBtnDailyChallenge->SetActive(true);
  Close();
}

// The click sound is played here, so the accept and close handlers, which both end in this method,
// do not play it themselves.
void PopupDaillyChallenge::Close() {
  PlaySoundClick();
  if (FormMenu* menu = MainMenu()) {
    menu->SetEnableOutline(true);
    menu->OnCheckShowDailyChangllenge();
  }
  FormBase::Close();
}

}  // namespace brawlora
