/*
 * Decides when to offer the subscription and pays out what it brings. Four occasions each have a
 * counter, kept in memory and in the preferences, and a limit read from the platform facade; an
 * offer appears only while nothing is held and the counter is below its limit. A purchase
 * refreshes or closes the open screens, then pays the daily gift, applies the benefits and pays
 * the trial gift once. Screens are taken from the menu if there is one, or else from the game
 * manager, so the same calls work in both scenes.
 */
#include "menus/subscription/data_subcription.h"

#include "battle/match/game_manager.h"
#include "engine/core/log.h"
#include "engine/services/store.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/presentation.h"
#include "foundation/player/key_data.h"
#include "foundation/player/variable_system.h"
#include "menus/main/form_menu.h"
#include "menus/menu_manager.h"
#include "menus/shop/form_select_pack.h"
#include "menus/subscription/form_get_reward_sub.h"
#include "menus/subscription/ui_subcription.h"
#include "modes/ape_planet/data_ape_planet_mode.h"
#include "modes/ape_planet/form_ape_planet.h"
#include "modes/ape_planet/popup_play_ape_planet.h"
#include "modes/results/form_win.h"
#include "online/store/cc_iap.h"

namespace brawlora {
namespace {

/// Its currencies; the isle's fights have a cap of their own.
void Pay(const SubscriptionGift& gift) {
  VariableSystem::AddCoins(gift.coins);
  VariableSystem::CoinPvp = VariableSystem::CoinPvp + gift.pvpCoins;
  VariableSystem::AddSouls(gift.soul, gift.souls);
}

// The caller names the field to read, as in &CC_Interface::limitShowSubWinStory. Without a facade
// the limit is 0, which a counter starting at 0 has already reached, so nothing is offered.
int Limit(int CC_Interface::* limit) { return CC_Interface::current ? CC_Interface::current.Get()->*limit : 0; }

template <class Screen>
bool IsOpen(const Ref<Screen>& screen) {
  // An unset screen counts as closed, so callers may use the screen freely once this returns true.
  return screen && screen->isOpened;
}

}  // namespace

// Held means that the store has subscription information at this moment; without a store the
// answer is no. The saved keyIsRegisterSub is not consulted.
bool DataSubcription::IsHeld() { return CC_IAP::current && CC_IAP::current->subInformation.has_value(); }

void DataSubcription::Awake() { instance = this; }

void DataSubcription::OnDestroy() {
  // Another instance may have taken the place in its own Awake, and it must not be cleared by the
  // old one's end.
  if (instance.Get() == this) instance = nullptr;
}

// Changes the field and the preference together. The counters are changed through these setters
// alone, so the two cannot drift apart.
void DataSubcription::CountShowWinStory(int value) {
  countShowWinStory = value;
  Prefs().SetInt(KeyData::keyCountShowSubWinStory, value);
}

void DataSubcription::CountShowDailyGift(int value) {
  countShowDailyGift = value;
  Prefs().SetInt(KeyData::keyCountShowSubDailyGift, value);
}

void DataSubcription::CountShowEndFreeApe(int value) {
  countShowEndFreeApe = value;
  Prefs().SetInt(KeyData::keyCountShowSubEndFreeApe, value);
}

void DataSubcription::CountShowAdsApePlanet(int value) {
  countShowAdsApePlanet = value;
  Prefs().SetInt(KeyData::keyCountShowSubAdsApe, value);
}

// Loads through the setters, which also writes each value back, so a key that was missing exists
// with 0 afterwards.
void DataSubcription::Init() {
  CountShowWinStory(Prefs().GetInt(KeyData::keyCountShowSubWinStory, 0));
  CountShowDailyGift(Prefs().GetInt(KeyData::keyCountShowSubDailyGift, 0));
  CountShowEndFreeApe(Prefs().GetInt(KeyData::keyCountShowSubEndFreeApe, 0));
  CountShowAdsApePlanet(Prefs().GetInt(KeyData::keyCountShowSubAdsApe, 0));
  // An older record of the purchase is kept as it was; the store's word is what counts.
  Prefs().SetBool(KeyData::keyIsRegisterSub, Prefs().GetBool(KeyData::keyIsRegisterSub, false));
}

void DataSubcription::ResetKey() {
  CountShowWinStory(0);
  CountShowDailyGift(0);
  CountShowEndFreeApe(0);
  CountShowAdsApePlanet(0);
}

// With a limit of 3 the offer appears at counts 0, 1 and 2; the count is then 3 and it stays away
// until ResetKey.
void DataSubcription::OnCheckShowWinStory() {
  if (IsHeld() || IsForReview() || countShowWinStory >= Limit(&CC_Interface::limitShowSubWinStory)) return;
  OnShowSubPack();
  CountShowWinStory(countShowWinStory + 1);
}

void DataSubcription::OnCheckShowDailyGift() {
  if (IsHeld() || IsForReview()) return;
  // Not before the two first lessons are behind the player.
  if (Prefs().GetInt(KeyData::keyTutorialInGame, 0) == 0 || Prefs().GetInt(KeyData::keyTutorialUpgrade, 0) == 0) return;
  if (countShowDailyGift >= Limit(&CC_Interface::limitShowSubDailyGift)) return;
  OnShowSubPack();
  CountShowDailyGift(countShowDailyGift + 1);
}

// Has its own counter and limit, so showings on other occasions do not use these up.
void DataSubcription::OnCheckShowEndFreeApe() {
  if (IsHeld() || countShowEndFreeApe >= Limit(&CC_Interface::limitShowSubEndFreeApe)) return;
  CountShowEndFreeApe(countShowEndFreeApe + 1);
  OnShowSubPack();
}

void DataSubcription::OnCheckShowWatchAdsApe() {
  if (IsHeld() || countShowAdsApePlanet >= Limit(&CC_Interface::limitShowSubVideoAdsApe)) return;
  OnShowSubPack();
  CountShowAdsApePlanet(countShowAdsApePlanet + 1);
}

// The menu wins when it exists, even if its own screen is unset; null comes back when there is no
// screen to show, and callers test for it.
UISubcription* DataSubcription::OfferScreen() {
  if (MenuManager* menu = MenuManager::Instance()) return menu->formSubscription.Get();
  if (GameManager* game = GameManager::Instance()) return game->formSubcription.Get();
  return nullptr;
}

FormGetRewardSub* DataSubcription::RewardScreen() {
  if (MenuManager* menu = MenuManager::Instance()) return menu->formGetRewardSub.Get();
  if (GameManager* game = GameManager::Instance()) return game->formGetRewardSub.Get();
  return nullptr;
}

void DataSubcription::OnShowSubPack() {
  if (UISubcription* offer = OfferScreen()) offer->Init();
}

// Expects the subscription to be in force, as the screens refreshed here may ask for it. The daily
// gift goes before the trial gift because it opens the reward screen to which OnGetGiftTry then
// adds the bonus.
void DataSubcription::OnPurchaseSuccessful() {
  // The store has the week in force already when it reports the purchase.
  if (MenuManager* menu = MenuManager::Instance()) {
    // Both presentations' lists are tried, and only one that is open is refreshed.
    for (const Ref<FormSelectPack>& packs : {menu->formSelectPack, menu->formSelectPackHuman}) {
      if (IsOpen(packs)) packs->_Init();
    }
    if (menu->formApePlanet && IsOpen(menu->formApePlanet->popupPlay)) menu->formApePlanet->popupPlay->OnGetDataMode();
    if (IsOpen(menu->formSubscription)) menu->formSubscription->Close();
  } else if (GameManager* game = GameManager::Instance()) {
    if (IsOpen(game->formWin)) game->formWin->OnGetGiftWhenRegisterSub();
    if (IsOpen(game->formSubcription)) game->formSubcription->Close();
  }
  OnGetGiftEveryday();
  OnGetBenefits();
  OnGetGiftTry();
}

void DataSubcription::OnGetGiftEveryday() {
  Pay(kDailyGift);
  // Fights above the cap are dropped: were the cap 3, a player with 3 would stay at 3. The sum is
  // stored before the popup below reads the mode's data again.
  DataApePlanetMode::CountFree = std::min<int>(DataApePlanetMode::CountFree + kDailyGift.apeFights, kMostFreeApeFights);
  // An open isle popup counts the fight just given.
  if (MenuManager* menu = MenuManager::Instance();
      menu && menu->formApePlanet && IsOpen(menu->formApePlanet->popupPlay)) {
    menu->formApePlanet->popupPlay->OnGetDataMode();
  }
  if (FormGetRewardSub* reward = RewardScreen()) reward->Open();
}

void DataSubcription::OnGetGiftTry() {
  // The flag makes the trial gift a single payment: a later purchase stops here and brings the
  // daily gift only.
  if (VariableSystem::IsSubcriptionTrialed) return;
  VariableSystem::IsSubcriptionTrialed = true;
  Pay(kTrialGift);
  if (FormGetRewardSub* reward = RewardScreen()) reward->OnBonusGiftTry();
}

void DataSubcription::OnGetBenefits() {
  // Only the review presentation has anything to switch on here; in the other one this does
  // nothing.
  if (!IsForReview()) return;
  // Bought in a fight, the mark waits for the menu, which shows it from the subscription when it is built.
  if (MenuManager* menu = MenuManager::Instance(); menu) menu->formMenu->ShowIconX2Online(true);
}

}  // namespace brawlora
