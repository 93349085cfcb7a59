/*
 * Runs the main menu: which buttons and badges show, the wallets, the play-time gift box and the
 * way to the other screens. Open sets everything up from saved preferences, live timers and
 * whether the review presentation is in use, and Update keeps the progress, wallets and promotion
 * button fresh. Most click handlers go through GoTo, which plays the sound, ends the load timing
 * and opens the screen. The screens belong to MenuManager, which must exist before a handler runs.
 */
#include "menus/main/form_menu.h"

#include "engine/services/store.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/core/utils.h"
#include "foundation/platform/presentation.h"
#include "foundation/player/key_data.h"
#include "foundation/player/variable_system.h"
#include "foundation/ui/kit/displays.h"
#include "menus/flash_sale/form_flash_sale.h"
#include "menus/flash_sale/form_flash_sale_review.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_get_coin.h"
#include "menus/rewards/form_battle_pass.h"
#include "menus/rewards/form_daily_gift.h"
#include "menus/rewards/form_free_coin.h"
#include "menus/rewards/form_watch_ads.h"
#include "menus/rewards/reward_tables.h"
#include "menus/rewards/timer_online_reward.h"
#include "menus/shop/form_select_pack.h"
#include "menus/shop/form_shop.h"
#include "menus/subscription/data_subcription.h"
#include "menus/subscription/ui_subcription.h"
#include "menus/system/form_setting.h"
#include "menus/tutorials/form_tutorial_upgrade.h"
#include "menus/wheel/form_lucky_wheel.h"
#include "modes/daily_challenge/daily_challenge_data.h"
#include "modes/daily_challenge/popup_daily_challenge.h"
#include "modes/heroes/form_hero.h"
#include "modes/select/form_select_mode.h"
#include "modes/souls/form_soul_manager.h"
#include "modes/tower/form_tower_mode.h"
#include "online/promotion/cc_push_more_games.h"

namespace brawlora {
namespace {

constexpr float kDailyChallengeCheck = 4;
/// After the hero screen has opened, it offers its tutorial.
constexpr float kCheckTutorialHero = 0.5f;
constexpr int kFlashSaleOffers = 3;
/// Each box of a day gives this much more than the one before it.
constexpr int kPlayTimeStep = 1000;
constexpr int kNoRaidBoss = -1;

MenuManager& Menu() { return *MenuManager::Instance(); }

}  // namespace

void FormMenu::Init() { Open(); }

void FormMenu::Open() {
  EnsureBuilt();
  // The raid boss buttons start hidden, and only the delayed check brings them back, in the review
  // presentation.
  objBtnRaidBoss1->SetActive(false);
  objBtnRaidBoss2->SetActive(false);
  // A boss chosen on an earlier visit is forgotten, so it cannot carry over into the next game.
  VariableSystem::IdPlayRaidBoss = kNoRaidBoss;
  FormBase::Open();
  Run(IECheckShowDailyChallenge());

  // The live timer is preferred, and the saved values stand in while there is none.
  const TimerOnlineReward* timer = TimerOnlineReward::instance.Get();
  const int claimed = timer ? timer->indexOnlineReward : Prefs().GetInt(KeyData::keyOnlineRewardIndex);
  // The index counts the boxes already taken, so reaching the number of steps means that none is
  // left today.
  if (claimed >= RewardTables::kPlayTimeSteps) {
    objBoxOnline->SetActive(false);
  } else {
    OnDoneOnlineReward(timer ? timer->isDoneRunTime : Prefs().GetInt(KeyData::keyOnlineRewardDone) == 1);
  }
  const bool review = IsForReview();
  // This only ever turns the badge on; ShowIconX2Online is what can turn it off.
  if (VariableSystem::IsVipBattlePass || (review && DataSubcription::IsHeld())) objX2RewardOnline->SetActive(true);

  objFlashSaleReview->SetActive(review);
  for (const Ref<GameObject>& normalOnly : {objWatchAds, objFreeCoin, objDragonMember, objLuckyWheel, objWalletPvp}) {
    normalOnly->SetActive(!review);
  }
  imgBg->SetPicture(Picture(review ? "backgrounds/menu_review" : "backgrounds/menu"));
  // The calendar's badge stays until today's gift is taken, whether or not the calendar opened by itself.
  objNotifyDaily->SetActive(
      !(Prefs().HasKey(KeyData::keyPrevDay) && Prefs().GetInt(KeyData::keyPrevDay) == VariableSystem::DayOfYear()));
  RandomMoregames();
  OnCheckShowFlashSale();
  RefreshWallets();
}

void FormMenu::Update() {
  // Loading time adds up until EndLogTime sets the flag, which GoTo does when the player leaves
  // for a screen.
  if (!VariableSystem::IsLogLoadTime) timeLoadLog += Time::Delta();
  if (const TimerOnlineReward* timer = TimerOnlineReward::instance.Get()) imgOnlineProgress->fill = timer->Progress();
  RefreshWallets();
  // A button that would open nothing is not offered.
  const CC_PushMoreGames* promotion = CC_PushMoreGames::current.Get();
  objMoregames->SetActive(promotion && !promotion->urlMoregames.empty());
}

void FormMenu::RandomMoregames() {
  if (CC_PushMoreGames* promotion = CC_PushMoreGames::current.Get()) promotion->RandomIconMoregame(*imgIconMoregames);
}

// This runs on every tick, so a change made to a wallet elsewhere shows without any notice to the
// menu.
void FormMenu::RefreshWallets() {
  GetCoin(txtCoin.Get());
  txtCoinPvp->SetText(Utils::formatStringWithDot(VariableSystem::CoinPvp.Get()));
  txtLevelPlay->SetText(fmt::format("{} {}", Localize(Key::Level), VariableSystem::LevelMax.Get()));
}

// Each call starts a routine of its own and cancels none. A call with a long delay can therefore
// take effect after a later call with a short one.
void FormMenu::SetEnableOutline(bool isActive, float timeDelay, bool isRandom) {
  Run(IEEnableOutline(isActive, timeDelay, isRandom));
}

Routine FormMenu::IEEnableOutline(bool isActive, float timeDelay, bool isRandom) {
  co_await Seconds(timeDelay);
  // The review presentation leaves the figures as they are.
  if (IsForReview()) co_return;
  if (isRandom) {
    // All the figures are turned off first, so exactly one of each set shows after the draw. A
    // random call shows the pair whatever isActive says.
    for (const auto& slot : {objChar1Menu, objChar2Menu}) {
      for (const Ref<GameObject>& figure : slot) figure->SetActive(false);
    }
    rd1 = VisualRandom().Range(0, 2);
    rd2 = VisualRandom().Range(0, 2);
    objChar1Menu[static_cast<std::size_t>(rd1)]->SetActive(true);
    objChar2Menu[static_cast<std::size_t>(rd2)]->SetActive(true);
    co_return;
  }
  // rd1 and rd2 still hold the last draw, so hiding and showing again affects the same pair.
  objChar1Menu[static_cast<std::size_t>(rd1)]->SetActive(isActive);
  objChar2Menu[static_cast<std::size_t>(rd2)]->SetActive(isActive);
}

Routine FormMenu::IECheckShowDailyChallenge() {
  co_await Seconds(kDailyChallengeCheck);
  OnCheckShowDailyChangllenge();
}

// A box that is ready shows the open chest, the light and the badge, and its countdown is hidden.
// EnsureBuilt lets this be called before the menu has first opened.
void FormMenu::OnDoneOnlineReward(bool isDone) {
  EnsureBuilt();
  imgBoxOnlineReward->SetPicture(kit::Art(isDone ? "chest_open" : "chest").picture);
  objLightOnline->SetActive(isDone);
  objNotifyOnline->SetActive(isDone);
  txtTimer->Owner().SetActive(!isDone);
}

void FormMenu::ShowIconX2Online(bool isActive) { objX2RewardOnline->SetActive(isActive); }

void FormMenu::OnCheckShowFlashSale() {
  objBtnFlashSale->SetActive(false);
  // One offer not yet bought is enough to keep the button: bought, bought, not bought gives false,
  // and the button shows. Only three purchases hide it.
  bool allBought = true;
  for (int i = 0; i < kFlashSaleOffers; ++i) {
    allBought = allBought && Prefs().GetBool(KeyData::Indexed(KeyData::keyBoughtedItemFlashSale, i));
  }
  objBtnFlashSale->SetActive(!allBought && !IsForReview());
}

void FormMenu::OnCheckShowDailyChangllenge() {
  // The review branch returns early, so it leaves the daily challenge button untouched.
  if (IsForReview()) {
    if (DailyChallengeData::IsFree) DailyChallengeData::IsFree = false;
    objBtnRaidBoss1->SetActive(true);
    objBtnRaidBoss2->SetActive(true);
    return;
  }
  objBtnDailyChallenge->SetActive(VariableSystem::IsPlayedChallenge == 1);
}

void FormMenu::EndLogTime() { VariableSystem::IsLogLoadTime = true; }

void FormMenu::_OnClickGetGiftOnline() {
  // The saved flag is the gate for the payout. It is cleared before any coins are added, so a
  // second tap on the same box pays nothing.
  if (Prefs().GetInt(KeyData::keyOnlineRewardDone) != 1) return;
  Prefs().SetInt(KeyData::keyOnlineRewardDone, 0);
  TimerOnlineReward* timer = TimerOnlineReward::instance.Get();
  const int claimed = timer ? timer->indexOnlineReward : Prefs().GetInt(KeyData::keyOnlineRewardIndex);
  const auto& amounts = RewardTables::Get().lstCoinAddOnline;
  // Days count from 1 and the list from 0. A day outside the list is drawn to its nearest end,
  // which needs at least one amount in the list.
  const int day = std::clamp(Prefs().GetInt(KeyData::keyDayGiftOnline, 1), 1, static_cast<int>(amounts.size()));
  // If the day's amount were 500 and two boxes were already taken, the third would give 500 + 2 *
  // 1000 = 2500, or 5000 with the battle pass.
  int coins = amounts[static_cast<std::size_t>(day - 1)] + claimed * kPlayTimeStep;
  if (VariableSystem::IsVipBattlePass) coins *= 2;
  VariableSystem::AddCoins(coins);
  VariableSystem::LogResource("source", "onlinereward", coins);
  if (timer) timer->isDoneRunTime = false;
  // The new index is saved before timer->Init() starts the next box, so the timer and the saved
  // state agree from then on.
  Prefs().SetInt(KeyData::keyOnlineRewardIndex, claimed + 1);
  Menu().formPopupGetCoin->_Init(coins, 0);
  OnDoneOnlineReward(false);
  // After the last box the timer is not started again, and the box leaves the menu.
  if (claimed + 1 >= RewardTables::kPlayTimeSteps) {
    objBoxOnline->SetActive(false);
  } else if (timer) {
    timer->Init();
  }
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound(1);
}

// Screens opened with hideFigures false, such as the flash sale and the daily challenge, leave the
// two fighters showing on the menu.
void FormMenu::GoTo(FormBase& screen, bool hideFigures) {
  PlaySoundClick();
  EndLogTime();
  if (hideFigures) SetEnableOutline(false);
  screen.Open();
}

void FormMenu::_OnClickPlay() {
  // The review presentation's Play leads straight to the tower.
  if (IsForReview()) VariableSystem::gameMode = GameMode::PowerChallenge;
  // The two screens are of different types, so one is cast to FormBase to give the choice a common
  // type.
  GoTo(IsForReview() ? static_cast<FormBase&>(*Menu().formTowerMode) : *Menu().formSelectMode);
}
void FormMenu::_OnClickHero() {
  // The tutorial's pointer to this button has done its work once the button is tapped. It is
  // optional, so it is tested first.
  if (const Ref<GameObject>& pointer = Menu().formTutorialUpgrade->objBtnHero) pointer->SetActive(false);
  GoTo(*Menu().formHero);
  Run(IEdelayCheckTutHero());
}

// The wait lets the hero screen open before its tutorial is checked.
Routine FormMenu::IEdelayCheckTutHero() {
  co_await Seconds(kCheckTutorialHero);
  Menu().formHero->CheckTutorial();
}
void FormMenu::_OnClickShop() { GoTo(*Menu().formShop); }
void FormMenu::_OnClickPack() { GoTo(IsForReview() ? *Menu().formSelectPackHuman : *Menu().formSelectPack); }
void FormMenu::_OnClickFreeCoin() { GoTo(*Menu().formFreeCoin); }
void FormMenu::_OnClickLuckyWheel() { GoTo(*Menu().formLuckyWheel); }
void FormMenu::_OnClickDailyGift() { GoTo(*Menu().formDailyGift); }
void FormMenu::_OnClickWatchAds() { GoTo(*Menu().formWatchAds); }
void FormMenu::_OnClickSetting() { GoTo(*Menu().formSetting); }
void FormMenu::_OnClickBattlePass() { GoTo(*Menu().formBattlePass); }
void FormMenu::_OnClickFlashSaleReview() { GoTo(*Menu().formFlashSaleReview); }
void FormMenu::_OnClickOpenSoulManager() { GoTo(*Menu().formSoulManager); }
void FormMenu::_OnClickOpenFlashSale() { GoTo(*Menu().formFlashSale, false); }
void FormMenu::_OnClickOpenDailyChallenge() { GoTo(*Menu().popupDaillyChallenge, false); }

// This does not pass through GoTo, so the click sound, the load timing and the figures are left
// alone here.
void FormMenu::_OnClickOpenSubscription() { Menu().formSubscription->Init(); }

void FormMenu::_OnClickMoregames() {
  if (CC_PushMoreGames* promotion = CC_PushMoreGames::current.Get()) promotion->OnClickMoreGame();
}

void FormMenu::OnClickMoreGames() { PlaySoundClick(); }

void FormMenu::_OnClickOpenDailyRaidBoss(int id) {
  // The boss is stored before the popup opens, so that it is already set when the popup's Open
  // runs.
  VariableSystem::IdPlayRaidBoss = id;
  GoTo(*Menu().popupDaillyChallenge, false);
}

}  // namespace brawlora
