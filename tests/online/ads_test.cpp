/*
 * Shows ads over the menu and over a fight, and checks that a rewarded video pays its asker once,
 * at its close, and that an interstitial stops the clock until it closes. Requests go in through
 * CC_Interface, and the service's reward and close events lead back to the callback, which raises
 * `paid`. The waits in the scripts are part of the checks, since loading, earning the reward and
 * the close button each take time.
 */
#include <gtest/gtest.h>

#include "battle/match/game_manager.h"
#include "engine/scene/scene.h"
#include "engine/services/audio.h"
#include "engine/time/time.h"
#include "foundation/platform/cc_interface.h"
#include "online/ads/ad_mediation_manager.h"
#include "online/ads/cc_ads.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

class AdsTest : public PlayTest {
 protected:
  /// A player who has had the first fight's lesson, and so stays on the menu.
  AdsTest() { options.set = {"keyTutorialInGame=int:1"}; }

  /// The menu, with the wrapper started and a first interstitial loaded.
  void Launch() { Play("wait 1"); }

  /// A rewarded video that pays into `paid`.
  void Watch() {
    // The callback adds one instead of setting a flag, so a double payment would show as 2.
    CC_Interface::current->ShowRewardAds([this] { ++paid; }, "rewardads_freecoin", 1);
  }

  static void ShowInterstitial() { CC_Interface::current->ShowInterAds("win_endgame", 1); }

  int paid = 0;
};

TEST_F(AdsTest, AVideoPaysOnceWhenItClosesAfterItsReward) {
  Launch();
  Watch();
  Play("expect open has Ad\nwait 2\ntap Ad/close\nwait 0.5\nexpect open lacks Ad");
  EXPECT_EQ(paid, 0) << "closed before the end";

  Watch();
  // Long enough to earn the reward, unlike the 2 seconds above; the payment still waits for the
  // close.
  Play("wait 5.5");
  EXPECT_EQ(paid, 0) << "paid before it closed";
  Play("tap Ad/close");
  EXPECT_EQ(paid, 1);

  // The service reporting another reward and close, with no new video asked for, pays nobody.
  Ads().events.rewarded.Emit({});
  // The first payment used up the callback, so this second pair of events finds nobody to pay.
  Ads().events.rewardedClosed.Emit();
  EXPECT_EQ(paid, 1);
}

TEST_F(AdsTest, AVideoDoesNotPayAScreenWhoseSceneHasGone) {
  Launch();
  Watch();
  // The fight replaces the menu while the video is open. The reward is earned by the close, but
  // the scene that asked for it is gone.
  Play("battle story level=1\nwait 6\ntap Ad/close");
  EXPECT_EQ(paid, 0);
  // A new request from the fight pays, so only the old one was dropped.
  Watch();
  Play("wait 6\ntap Ad/close");
  EXPECT_EQ(paid, 1);
}

TEST_F(AdsTest, ThereIsOneWrapperHoweverOftenTheMenuIsVisited) {
  Launch();
  const CC_Ads* first = CC_Ads::Current;
  ASSERT_NE(first, nullptr);
  Scene::LoadAsync("Menu");
  Play("wait 1.5");
  EXPECT_EQ(CC_Ads::Current.Get(), first);
  EXPECT_EQ(Scene::FindAll<CC_Ads>().size(), 1u);
  Watch();
  Play("wait 6\ntap Ad/close");
  // A single payment also shows that one close is not handled twice after the second visit.
  EXPECT_EQ(paid, 1);
}

TEST_F(AdsTest, AnInterstitialHoldsTheClockUntilItCloses) {
  // Starts the game without letting time pass, where Launch would wait until an interstitial is
  // loaded.
  Game();
  ShowInterstitial();
  Play("wait 0.1\nexpect open lacks Ad");
  EXPECT_EQ(Time::Scale(), 1) << "none was loaded yet, so nothing is shown";

  Play("wait 1");
  ShowInterstitial();
  Play("wait 0.1\nexpect open has Ad");
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(Audio::IsPaused()) << "before any fight, only the clock stops";
  // ErrorOf gives the script's error, so a text that is not empty means that the tap was refused.
  EXPECT_NE(ErrorOf("tap Ad/close"), "") << "it can be closed only after its countdown";
  Play("until Ad/close 5\ntap Ad/close");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Ads().IsInterstitialReady());
  Play("wait 1\nexpect open lacks Ad");
  EXPECT_TRUE(Ads().IsInterstitialReady()) << "the next one is loaded";
}

TEST_F(AdsTest, AnInterstitialStillsAndSilencesTheFight) {
  Play("battle story level=1\nuntil melee 10\nwait 1");
  const AdMediationManager& mediation = *AdMediationManager::Instance();
  GameManager& match = *GameManager::Instance();
  // Started before the ad, so that two effects want the clock at once: the ad has to hold it at 0.
  match.PlaySlowMotionEffect(0.3f, 0);
  ShowInterstitial();
  Play("wait 1");
  EXPECT_TRUE(mediation.isShowInterAds);
  EXPECT_TRUE(Audio::IsPaused());
  EXPECT_EQ(Time::Scale(), 0) << "the slow motion must not wear off under the ad";
  const float played = match.timePlaying;
  Play("until Ad/close 5");
  // Compared exactly, as the match time must not advance at all under the ad.
  EXPECT_EQ(match.timePlaying, played);

  Play("tap Ad/close\nwait 0.1");
  EXPECT_FALSE(mediation.isShowInterAds);
  EXPECT_FALSE(Audio::IsPaused());
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace brawlora
