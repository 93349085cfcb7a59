#include <gtest/gtest.h>

#include "engine/services/store.h"
#include "engine/time/date_time.h"
#include "engine/ui/label.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "menus/rewards/form_free_coin.h"
#include "menus/rewards/form_watch_ads.h"
#include "menus/rewards/reward_tables.h"
#include "menus/wheel/form_lucky_wheel.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

class FreeRewards : public PlayTest {
 protected:
  // The same day as the last start, so that the new day's reset leaves the counts alone.
  FreeRewards() { options.set = {"keyTutorialInGame=int:1", "keyIsRemoveAds=int:1", "keyResetDay=int:4"}; }
  static MenuManager& Menu() { return *MenuManager::Instance(); }

  /// A rewarded video watched to its end.
  void WatchVideo(const std::string& button) {
    Play("tap " + button + "\nuntil Ad/close 10\nwait 6\ntap Ad/close\nwait 1.5\ntap PopupGetCoin/Close\nwait 0.6");
  }
};

TEST(WatchAdsBar, FillsFastToTheSecondMilestoneAndSlowerAfter) {
  EXPECT_FLOAT_EQ(FormWatchAds::FillOf(10), 0.25f);
  EXPECT_FLOAT_EQ(FormWatchAds::FillOf(20), 0.5f);
  EXPECT_NEAR(FormWatchAds::FillOf(37), 21 * 0.025f + 16 * 0.0077f, 1e-5f);
  EXPECT_NEAR(FormWatchAds::FillOf(100), 1, 0.01f);
}

TEST_F(FreeRewards, TheDaysLastVideoPaysAndThenTheScreenWaitsForMidnight) {
  options.set.push_back("countwatchads=int:19");
  options.set.push_back("countwatchadsall=int:37");
  Play("until FormMenu\nwait 1\ntap FormMenu/_OnClickWatchAds\nuntil FormWatchAds\nwait 0.6\nexpect texts has 37/100");
  const int before = VariableSystem::Coins;
  WatchVideo("FormWatchAds/_OnClickWatchAds");
  const int paid = VariableSystem::Coins - before;
  EXPECT_GE(paid, 200);
  EXPECT_LT(paid, 700);
  EXPECT_EQ(VariableSystem::CountWatchAds, 20);
  EXPECT_EQ(VariableSystem::CountWatchAdsAll, 38);

  // The button gives way to the time left until midnight, and the day's videos are over.
  Play("clean");
  const DateTime now = Clock::SteadyNow();
  const int untilMidnight = 86400 - (now.Hour() * 3600 + now.Minute() * 60 + now.Second());
  EXPECT_EQ(Play("screen")["buttons"].Dump().find("FormWatchAds/_OnClickWatchAds"), std::string::npos);
  const std::string shown = fmt::format("{:02}:{:02}", untilMidnight / 3600 % 24, untilMidnight / 60 % 60);
  EXPECT_NE(Play("screen")["texts"].Dump().find(shown), std::string::npos) << shown;
  // Past midnight it waits at nothing until the new day's reset.
  Play(fmt::format("wait {}", untilMidnight % 60 + 2));
  EXPECT_EQ(Play("screen")["texts"].Dump().find('-'), std::string::npos);
}

TEST_F(FreeRewards, InTheSecondCycleEachMilestonePaysTwiceAndCanBeClaimedAgain) {
  options.set.push_back("countweekadsAll=int:1");
  options.set.push_back("countwatchadsall=int:10");
  options.set.push_back("giftedShowad_0=int:1");
  Play("until FormMenu\nwait 1\ntap FormMenu/_OnClickWatchAds\nuntil FormWatchAds\nwait 0.6\nclean");
  const int before = VariableSystem::Coins;
  Play("tap FormWatchAds/_GetGift:0\nwait 0.5");
  EXPECT_EQ(VariableSystem::Coins - before, 2 * RewardTables::Get().adsMilestones[0].coinAdd);
  EXPECT_EQ(Prefs().GetInt("giftShowAdWeek_1_0"), 1);
  // Once claimed in this cycle, it is not again; the next milestone is still locked.
  EXPECT_EQ(ErrorOf("tap FormWatchAds/_GetGift:0").empty(), false);
  EXPECT_EQ(ErrorOf("tap FormWatchAds/_GetGift:1").empty(), false);
}

TEST_F(FreeRewards, TheCommunityPaysOnceAndTheVideoCoolsDownOnTheSteadyClock) {
  Play("until FormMenu\nwait 1\ntap FormMenu/_OnClickFreeCoin\nuntil FormFreeCoin\nwait 0.6\nclean");
  FormFreeCoin& screen = *Menu().formFreeCoin;
  const int before = VariableSystem::Coins;
  Play("tap FormFreeCoin/_JoinCommunity\nwait 3\ntap FormFreeCoin/_JoinCommunity\nwait 0.5");
  EXPECT_EQ(VariableSystem::Coins - before, RewardTables::Get().coinJoinCommunity);
  EXPECT_TRUE(screen.IsJoinGroup());

  CC_Interface::current->timeWatchAdsFreeCoin = 600;
  Play("tap FormFreeCoin/Close\nwait 1\ntap FormMenu/_OnClickFreeCoin\nwait 0.6");
  const int beforeVideo = VariableSystem::Coins;
  WatchVideo("FormFreeCoin/_OnClickWatchVideo");
  EXPECT_EQ(VariableSystem::Coins - beforeVideo, RewardTables::Get().coinGet);
  const std::optional<DateTime> end = DateTime::Parse(Prefs().GetString(FormFreeCoin::kVideoKey));
  ASSERT_TRUE(end);
  EXPECT_NEAR(*end - Clock::SteadyNow(), 600, 10);

  // Moving the device's clock does not end the wait; a hundred seconds in the background do shorten it.
  Play("tap FormFreeCoin/Close\nwait 1\nclock 3600\nbackground 100\ntap FormMenu/_OnClickFreeCoin\nwait 0.5");
  EXPECT_TRUE(screen.isWaitingForCanWatchAds);
  EXPECT_NE(Play("screen")["texts"].Dump().find("0:08:"), std::string::npos);
  // The cover over the button takes the finger.
  EXPECT_NE(ErrorOf("tap FormFreeCoin/_OnClickWatchVideo").find("covered"), std::string::npos);

  // The wheel takes its place at once.
  Play("tap FormFreeCoin/_OnClickLuckyWheel\nwait 0.6");
  EXPECT_FALSE(screen.isOpened);
  EXPECT_TRUE(Menu().formLuckyWheel->isOpened);
}

TEST_F(FreeRewards, AnUnreadableVideoCooldownCountsAsNone) {
  options.set.push_back(std::string(FormFreeCoin::kVideoKey) + "=text:29/12/2026 16:00");
  Play("until FormMenu\nwait 1\ntap FormMenu/_OnClickFreeCoin\nuntil FormFreeCoin\nwait 0.6");
  EXPECT_FALSE(Menu().formFreeCoin->isWaitingForCanWatchAds);
  EXPECT_EQ(Prefs().GetString(FormFreeCoin::kVideoKey), "");
  EXPECT_TRUE(ErrorOf("tap FormFreeCoin/_OnClickWatchVideo").empty());
}

}  // namespace
}  // namespace brawlora
