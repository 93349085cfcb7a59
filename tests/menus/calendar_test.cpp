#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "engine/services/store.h"
#include "foundation/fighters/roster.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/key_data.h"
#include "foundation/player/variable_system.h"
#include "menus/main/form_menu.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_get_coin.h"
#include "menus/popups/popup_gift_hero.h"
#include "menus/rewards/form_daily_gift.h"
#include "menus/rewards/reward_tables.h"
#include "modes/daily_challenge/popup_daily_challenge.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

class Calendar : public PlayTest {
 protected:
  Calendar() {
    options.set = {"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1"};
    calendarClaimedOnFirstDay = false;
  }
  static int Today() { return EngineOptions{}.simulatedStart->DayOfYear(); }

  /// Starts with that many of the cycle's entries claimed on an earlier day, and the calendar opened by itself earlier
  /// today, so that the player opens it.
  void StartWith(int claimed, int cycle = 0) {
    options.set.push_back(fmt::format("keyResetDay=int:{}", Today()));
    options.set.push_back("keyAutoOpenDaily=int:1");
    options.set.push_back(fmt::format("keygiftDailyPresent=int:{}", claimed));
    options.set.push_back(fmt::format("nextmonth=int:{}", cycle));
    if (claimed > 0) options.set.push_back("keyPrevDay=int:1");
    Play("until FormMenu\nwait 1\ntap FormMenu/_OnClickDailyGift\nuntil FormDailyGift\nwait 0.6");
  }
  static FormDailyGift& Screen() { return *MenuManager::Instance()->formDailyGift; }
  std::string Texts() { return Play("screen")["texts"].Dump(); }
  bool CanClaim() { return ErrorOf("tap FormDailyGift/GetGift").empty(); }
  bool Offered(std::string_view button) { return Play("screen")["buttons"].Dump().find(button) != std::string::npos; }
};

TEST_F(Calendar, OnAFreshPlayersFirstVisitItOpensByItselfAndClaimsTheFirstHero) {
  Play("until FormDailyGift 5");
  EXPECT_TRUE(Offered("FormDailyGift/GetGift")) << "the first entry lights up";
  EXPECT_FALSE(DataCache::arrCharData[32].isUnlock);
  EXPECT_EQ(Prefs().GetInt(KeyData::keyAutoOpenDaily), 1);
  Play("wait 0.7");
  EXPECT_TRUE(DataCache::arrCharData[32].isUnlock);
  ASSERT_TRUE(MenuManager::Instance()->formGiftHero->isOpened);
  EXPECT_EQ(MenuManager::Instance()->formGiftHero->ID, 0);
  EXPECT_EQ(Prefs().GetInt(KeyData::keyPrevDay), Today());
  EXPECT_EQ(Prefs().GetInt(KeyData::keygiftDailyPresent), 1);

  // A later visit on the same day finds the gift claimed: the badge is hidden and the calendar stays shut.
  Game().Restart(60);
  Play("until FormMenu\nwait 2");
  EXPECT_FALSE(MenuManager::Instance()->formDailyGift->isOpened);
  EXPECT_FALSE(MenuManager::Instance()->formMenu->objNotifyDaily->IsActiveSelf());
}

TEST_F(Calendar, ClosingItOffersTheDaysChallengeToAPlayerPastTheFifthLevel) {
  // The menu holds its own offer back while the calendar is up, so the calendar makes it as it closes.
  options.set.push_back("levelStoryMax_=int:6");
  Play("until FormDailyGift 5\nwait 0.7\ntap PopupGiftHero/Close\nwait 0.8");
  EXPECT_FALSE(MenuManager::Instance()->popupDaillyChallenge->isOpened);
  Play("tap FormDailyGift/Close\nuntil PopupDaillyChallenge 2");

  // Once played today, it is not offered again.
  VariableSystem::IsPlayedChallenge = 1;
  MenuManager& menu = *MenuManager::Instance();
  menu.popupDaillyChallenge->Close();
  Play("wait 0.8");
  Screen().Open();
  Play("wait 0.6");
  Screen().Close();
  Play("wait 0.8");
  EXPECT_FALSE(menu.popupDaillyChallenge->isOpened);
}

TEST_F(Calendar, ItOpensByItselfOnlyOnceADayEvenWhenTheGiftWasLeft) {
  options.set.push_back(fmt::format("keyResetDay=int:{}", Today()));
  options.set.push_back("keyAutoOpenDaily=int:1");
  Play("until FormMenu\nwait 2");
  EXPECT_FALSE(MenuManager::Instance()->formDailyGift->isOpened);
  EXPECT_EQ(Prefs().GetInt(KeyData::keygiftDailyPresent), 0);

  // The next day's first visit opens it again, for the entry that was left.
  Game().Restart(86400);
  Play("until FormDailyGift 5\nwait 0.7");
  EXPECT_TRUE(DataCache::arrCharData[32].isUnlock);
}

TEST_F(Calendar, AFreshPlayersFirstDayGivesAHeroAndTheNextWaitsForTomorrow) {
  StartWith(0);
  Play("clean");
  ASSERT_FALSE(DataCache::arrCharData[32].isUnlock);
  Play("tap FormDailyGift/GetGift\nwait 0.8");
  EXPECT_TRUE(DataCache::arrCharData[32].isUnlock);
  EXPECT_TRUE(MenuManager::Instance()->formGiftHero->isOpened);
  EXPECT_EQ(MenuManager::Instance()->formGiftHero->ID, 0);
  EXPECT_EQ(Prefs().GetInt(KeyData::keygiftDailyPresent), 1);

  // The same day, the second entry can be seen but not taken.
  // Closing it offers the subscription, once a day.
  Play(
      "tap PopupGiftHero/Close\nwait 0.8\ntap FormDailyGift/Close\nuntil UISubcription 2\ntap "
      "UISubcription/_CloseClick\n"
      "wait 0.8\ntap FormMenu/_OnClickDailyGift\nwait 0.6");
  EXPECT_FALSE(CanClaim());
  const int coins = VariableSystem::Coins;
  Screen().GetGift();
  EXPECT_EQ(VariableSystem::Coins, coins);
  EXPECT_EQ(Prefs().GetInt(KeyData::keygiftDailyPresent), 1);

  // The next day it can, and pays the second row.
  Play("tap FormDailyGift/Close\nwait 0.8\nbackground 86400\nwait 1\ntap FormMenu/_OnClickDailyGift\nwait 0.6");
  ASSERT_EQ(RewardTables::Get().arrGiftDaily[1].giftDaily.type, ResourceGame::Coin);
  Play("tap FormDailyGift/GetGift\nwait 0.5");
  EXPECT_EQ(VariableSystem::Coins - coins, RewardTables::Get().arrGiftDaily[1].giftDaily.value);
}

TEST_F(Calendar, AHeroDayPaysItsCoinsToAnOwnerOfTheHero) {
  StartWith(20);
  DataCache::arrCharData[39].isUnlock = true;
  const int coins = VariableSystem::Coins;
  Play("tap FormDailyGift/GetGift\nwait 0.5");
  EXPECT_EQ(VariableSystem::Coins - coins, 100000);
  EXPECT_TRUE(MenuManager::Instance()->formPopupGetCoin->isOpened);
  EXPECT_FALSE(MenuManager::Instance()->formGiftHero->isOpened);
}

TEST_F(Calendar, AHeroThatTheTableInUseLacksIsPaidInCoins) {
  StartWith(27);
  // As in the review presentation, whose table is short of the calendar's last hero.
  DataCache::arrCharData.resize(26);
  const int coins = VariableSystem::Coins;
  Play("tap FormDailyGift/GetGift\nwait 0.5");
  EXPECT_EQ(VariableSystem::Coins - coins, 150000);
  EXPECT_FALSE(MenuManager::Instance()->formGiftHero->isOpened);
}

// The review presentation's table is of humans: a hero day gives the human of that row, and the popup shows it.
TEST_F(Calendar, InTheReviewPresentationAHeroDayPresentsTheHumanItGives) {
  options.set.insert(options.set.end(), {fmt::format("keyResetDay=int:{}", Today()), "keyAutoOpenDaily=int:1",
                                         "keygiftDailyPresent=int:3", "keyPrevDay=int:1"});
  Play("until FormMenu\nwait 1");
  CC_Interface::current->isForReview = true;
  DataCache::GetDataChar();
  constexpr HeroID kDayFour = 19;
  ASSERT_LT(kDayFour, std::ssize(DataCache::arrCharData));
  ASSERT_FALSE(DataCache::arrCharData[kDayFour].isUnlock);
  Play("tap FormMenu/_OnClickDailyGift\nuntil FormDailyGift/GetGift\ntap FormDailyGift/GetGift\nuntil PopupGiftHero 2");
  EXPECT_TRUE(DataCache::arrCharData[kDayFour].isUnlock);
  // The popup writes names in capitals.
  const auto shown = [texts = Texts()](std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::toupper(c); });
    return texts.find('"' + name + '"') != std::string::npos;
  };
  EXPECT_TRUE(shown(Roster::Get().Human(kDayFour).name)) << Texts();
  EXPECT_FALSE(shown(Roster::Get().Hero(kDayFour).name)) << Texts();
}

TEST_F(Calendar, AfterTheTwentyEighthClaimTheSecondCycleShowsTheSecondColumn) {
  StartWith(28);
  Play("clean");
  EXPECT_EQ(Screen().indexWeek, 1);
  EXPECT_EQ(Screen().dayGiftPresent, 0);
  EXPECT_NE(Texts().find("Day 29"), std::string::npos);
  EXPECT_NE(Texts().find("Day 56"), std::string::npos);
  const Prize first = Screen().GiftOn(1);
  EXPECT_EQ(first.amount, RewardTables::Get().arrGiftDaily[0].giftDaily.valueNextMonth);
  // A hero day of the second cycle pays its second column, and the hero stays as it was.
  const bool owned = DataCache::arrCharData[32].isUnlock;
  const int coins = VariableSystem::Coins;
  Play("tap FormDailyGift/GetGift\nwait 0.5");
  EXPECT_EQ(DataCache::arrCharData[32].isUnlock, owned);
  EXPECT_EQ(VariableSystem::Coins - coins, first.amount);
}

TEST_F(Calendar, ARepeatWithNothingClaimedInTheCycleGivesNothing) {
  StartWith(28);
  const int coins = VariableSystem::Coins;
  Screen().OnGetGift();
  EXPECT_EQ(VariableSystem::Coins, coins);
}

}  // namespace
}  // namespace brawlora
