/*
 * Drives the main menu with scripted touches and jumps of the clock, then reads the outcome from
 * the live menu objects, the saved preferences and the VariableSystem globals. What is pushed into
 * options describes the player the game starts with, so it has to be there before the first Play.
 * Where a test changes a flag or preference by hand, it then restarts, reloads the scene or calls
 * the menu's own refresh, so that the menu works out again what to show.
 */
#include "engine/draw/outline.h"
#include "engine/scene/scene.h"
#include "engine/services/store.h"
#include "engine/ui/label.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/key_data.h"
#include "foundation/player/variable_system.h"
#include "menus/main/form_menu.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_gift_hero.h"
#include "menus/rewards/form_daily_gift.h"
#include "menus/rewards/reward_tables.h"
#include "menus/rewards/timer_online_reward.h"
#include "menus/system/form_update.h"
#include "menus/system/popup_title_notify.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

constexpr double kDay = 24 * 60 * 60;

class MainMenu : public PlayTest {
 protected:
  // With the tutorial flag already saved the game stays on the menu; without it a launch goes on
  // into the tutorial fight, as FirstLaunch shows.
  MainMenu() { options.set = {"keyTutorialInGame=int:1"}; }
  static FormMenu& Menu() { return *MenuManager::Instance()->formMenu; }
  // Starts on the given day of play with `claimed` boxes already taken and the next one earned, so
  // a tap pays at once. It launches the game itself, so any further settings must be pushed before
  // it is called.
  void StartOn(int dayGiftOnline, int claimed) {
    options.set.push_back(fmt::format("keyDayGiftOnline=int:{}", dayGiftOnline));
    options.set.push_back(fmt::format("keytimerOnlineRewardIndex=int:{}", claimed));
    options.set.push_back("keyTimerOnlineRewardDone=int:1");
    // The same day, so that the new-day reset leaves the box alone.
    options.set.push_back(fmt::format("keyResetDay=int:{}", 4));
    Play("until FormMenu");
  }
};

// Uses a bare Playtest because the fixture presets the very flag that this launch is expected to
// save. The flag already reads 1 while the tutorial fight is still running.
TEST(FirstLaunch, GoesStraightIntoTheTutorialFight) {
  Playtest game;
  EXPECT_TRUE(game.WaitUntil([] { return Scene::Name() == "GamePlay"; }, 2.5));
  EXPECT_TRUE(VariableSystem::IsTutorialIngame);
  EXPECT_EQ(Prefs().GetInt("keyTutorialInGame"), 1);
  EXPECT_EQ(VariableSystem::levelStoryCurrent.idLevel, 1);
}

TEST_F(MainMenu, APlayerWhoHasFoughtStaysOnTheMenu) {
  Play("until FormMenu\nwait 3");
  EXPECT_EQ(Scene::Name(), "Menu");
  EXPECT_FALSE(VariableSystem::IsTutorialIngame);
}

TEST_F(MainMenu, TheDaysOfPlayAreCountedOncePerDay) {
  Play("until FormMenu");
  EXPECT_EQ(Prefs().GetInt("keyDayGiftOnline"), 1);
  Play("restart 60\nuntil FormMenu");
  EXPECT_EQ(Prefs().GetInt("keyDayGiftOnline"), 1);
  VariableSystem::CountWatchAdsAll = 100;
  // A full day moves the count of days from 1 to 2, where 60 seconds left it alone. The 100 ads
  // set above leave a weekly count of 1, and the daily count is back at 0.
  Play(fmt::format("restart {}\nuntil FormMenu", kDay));
  EXPECT_EQ(Prefs().GetInt("keyDayGiftOnline"), 2);
  EXPECT_EQ(VariableSystem::CountWeekAds, 1);
  EXPECT_EQ(VariableSystem::CountWatchAdsAll, 0);
}

TEST_F(MainMenu, APlayTimeBoxPaysMoreForEachBoxOfTheDay) {
  StartOn(1, 2);
  const int before = VariableSystem::Coins;
  Play("tap FormMenu/_OnClickGetGiftOnline");
  // Day 1 pays from entry 0 of the table, and the two boxes already taken add 2000.
  EXPECT_EQ(VariableSystem::Coins - before, RewardTables::Get().lstCoinAddOnline[0] + 2000);
  EXPECT_EQ(Prefs().GetInt("keytimerOnlineRewardIndex"), 3);
  // Nothing is ready until the next box has been earned.
  Play("wait 2.5\ntap FormMenu/_OnClickGetGiftOnline");
  EXPECT_EQ(VariableSystem::Coins - before, RewardTables::Get().lstCoinAddOnline[0] + 2000);
}

TEST_F(MainMenu, TheFifthBoxOfTheDayIsTheLast) {
  options.set.push_back("keyBoughtedBattlepass=bool:true");
  StartOn(9, 4);
  const int before = VariableSystem::Coins;
  Play("tap FormMenu/_OnClickGetGiftOnline");
  // Day 9 pays from entry 6, neither running on to entry 8 nor wrapping round to entry 1. The four
  // boxes already taken add 4000, and the battle pass doubles the whole sum.
  EXPECT_EQ(VariableSystem::Coins - before, 2 * (RewardTables::Get().lstCoinAddOnline[6] + 4000));
  EXPECT_FALSE(Menu().objBoxOnline->IsActiveSelf());
}

TEST_F(MainMenu, TheBoxLightsUpWhenItsTimeHasBeenPlayed) {
  Play("until FormMenu");
  EXPECT_FALSE(Menu().objNotifyOnline->IsActiveSelf());
  Play(fmt::format("wait {}", RewardTables::Get().timerTarget[0] + 1));
  EXPECT_TRUE(Menu().objNotifyOnline->IsActiveSelf());
  EXPECT_EQ(Prefs().GetInt("keyTimerOnlineRewardDone"), 1);
}

TEST_F(MainMenu, PlayedTimeSurvivesARestartButTimeAwayIsNotCounted) {
  options.set.push_back("keyResetDay=int:4");
  const float target = RewardTables::Get().timerTarget[0];
  Play(fmt::format("until FormMenu\nwait {}", target * 0.6f));
  const float counted = Prefs().GetFloat("keyTimerOnlineReward");
  EXPECT_GE(counted, target * 0.6f);
  // An hour away, on the same day: the count goes on from where it was.
  Game().Restart(3600);
  Play("until FormMenu");
  EXPECT_FALSE(Menu().objNotifyOnline->IsActiveSelf());
  EXPECT_LT(Prefs().GetFloat("keyTimerOnlineReward"), target);
  // Only the remainder is waited for: with a target of 300 and 180 counted before the restart that
  // is 121 seconds, too short to light the box had the count begun again from 0.
  Play(fmt::format("wait {}", target - counted + 1));
  EXPECT_TRUE(Menu().objNotifyOnline->IsActiveSelf());
}

TEST_F(MainMenu, TheFlashSaleGoesOnceAllItsOffersAreBought) {
  Play("until FormMenu");
  for (int bought = 0; bought < 3; ++bought) {
    EXPECT_TRUE(Menu().objBtnFlashSale->IsActiveSelf()) << bought;
    Prefs().SetBool(fmt::format("keyBoughtedItemFlashSale{}", bought), true);
    // The purchase is just a saved flag here, so the button has to be told to look again. It must
    // survive the first two offers and go with the third.
    Menu().OnCheckShowFlashSale();
  }
  EXPECT_FALSE(Menu().objBtnFlashSale->IsActiveSelf());
}

TEST_F(MainMenu, ANewerVersionIsOfferedOnceARun) {
  Play("until FormMenu");
  CC_Interface::current->version = 2.5f;
  Scene::Load("Menu");
  Play("until FormUpdate 3");
  EXPECT_EQ(MenuManager::Instance()->formUpdate->txtVer->Text(), "V2.5");
  // The higher version is still set on this load, so a form that stays closed shows that the offer
  // is not repeated.
  Scene::Load("Menu");
  Play("until FormMenu\nwait 2");
  EXPECT_FALSE(MenuManager::Instance()->formUpdate->isOpened);
}

// The hero gift and the login calendar each keep the figures hidden when the update screen closes over them.
TEST_F(MainMenu, TheUpdateScreenLeavesTheFiguresToAHeroGiftOrTheCalendarBeneathIt) {
  Play("until FormMenu\nwait 3");
  MenuManager& menu = *MenuManager::Instance();
  const auto figuresShown = [&] {
    return menu.formMenu->objChar1Menu[std::size_t(menu.formMenu->rd1)]->IsActiveSelf();
  };
  ASSERT_TRUE(figuresShown());
  const std::pair<const char*, FormBase*> beneath[] = {{"hero gift", menu.formGiftHero.Get()},
                                                       {"calendar", menu.formDailyGift.Get()}};
  for (const auto& [name, screen] : beneath) {
    SCOPED_TRACE(name);
    if (screen == menu.formGiftHero.Get()) {
      menu.formGiftHero->Init(0);
    } else {
      screen->Open();
    }
    menu.formUpdate->Open();
    menu.formUpdate->Close();
    // Waiting before the check catches figures that come back late, not just those shown at the
    // moment of closing.
    Play("wait 0.5");
    EXPECT_FALSE(figuresShown());
    screen->Close();
    Play("wait 0.6");
    // With nothing left beneath it, the same opening and closing must end with the figures
    // showing, which is also the state the next pass starts from.
    menu.formUpdate->Open();
    menu.formUpdate->Close();
    Play("wait 0.5");
    EXPECT_TRUE(figuresShown());
  }
}

TEST_F(MainMenu, ANoticeTakesTheOutlineAwayOnlyWhileItShows) {
  Play("until FormMenu\nwait 2");
  MenuManager& menu = *MenuManager::Instance();
  ASSERT_TRUE(menu.outline->IsEnabled());
  menu.popupTitleNotify->_Init(Key::TitleUnlockSpecial);
  EXPECT_FALSE(menu.outline->IsEnabled());
  Play("until PopupTitleNotify/Close 2\ntap PopupTitleNotify/Close\nwait 1");
  EXPECT_FALSE(menu.popupTitleNotify->isOpened);
  EXPECT_TRUE(menu.outline->IsEnabled());
}

// The review presentation has no PvP coins to show, and opens no calendar by itself; its calendar badge still tells
// whether today's gift is waiting.
TEST_F(MainMenu, TheReviewMenuShowsNoPvpCoinsAndABadgeOnlyForAGiftNotTaken) {
  Play("until FormMenu\nwait 1.5");
  EXPECT_TRUE(Menu().objWalletPvp->IsActiveSelf());
  CC_Interface::current->isForReview = true;
  for (const bool taken : {true, false}) {
    SCOPED_TRACE(taken ? "taken" : "waiting");
    // A gift counts as taken when the saved day is today's; yesterday's number leaves it waiting,
    // so the badge must show.
    Prefs().SetInt(KeyData::keyPrevDay, taken ? VariableSystem::DayOfYear() : VariableSystem::DayOfYear() - 1);
    Menu().Init();
    EXPECT_FALSE(Menu().objWalletPvp->IsActiveSelf());
    EXPECT_EQ(Menu().objNotifyDaily->IsActiveSelf(), !taken);
  }
}

}  // namespace
}  // namespace brawlora
