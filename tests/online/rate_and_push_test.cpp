// The rating and cross-promotion popups that the result screens offer.
#include "engine/services/device.h"
#include "engine/services/store.h"
#include "engine/ui/label.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/links.h"
#include "foundation/player/variable_system.h"
#include "menus/popups/popup_get_coin.h"
#include "modes/results/form_lose.h"
#include "modes/results/form_win.h"
#include "online/promotion/form_push.h"
#include "online/promotion/form_rate.h"
#include "tests/battle/match_fixture.h"

namespace brawlora {
namespace {

using Lines = std::vector<std::string>;

// A review service whose two steps succeed at once, inside the caller's own call. It counts the
// launched flows, so a test can tell whether the player was sent to a review.
struct CountingReview : ReviewService {
  void RequestReviewInfo(std::function<void(bool)> done) override { done(true); }
  void LaunchReviewFlow(std::function<void(bool)> done) override {
    ++flows;
    done(true);
  }
  int flows = 0;
};

class AfterResults : public MatchTest {
 protected:
  void Win() {
    Begin("story level=1 hero=0");
    Finish(Enemy());
    // A failed ASSERT leaves this helper but not the test that called it, so the test goes on to
    // its own checks.
    ASSERT_TRUE(Game().WaitUntil([] { return Match().formWin->isOpened; }, 15));
    Play("wait 1");
  }
  void Lose() {
    Begin("story level=1 hero=0");
    Match().isSaveMe = true;  // No revive offer.
    Finish(Hero());
    ASSERT_TRUE(Game().WaitUntil([] { return Match().formLose->isOpened; }, 15));
    Play("wait 1");
  }
  static FormRate& Rate() { return *Match().formRate; }
  static FormPush& Push() { return *Match().formPush; }
};

TEST_F(AfterResults, EveryFourthWinOffersTheRatingUntilThePlayerAnswers) {
  // Starting from two wins, the first Win makes three and the second makes four, the first
  // multiple of four.
  options.set = {"keyCountMatchWin=int:2"};
  CountingReview review;
  Win();
  EXPECT_FALSE(Rate().isOpened) << "the third win";
  Win();
  ASSERT_TRUE(Rate().isOpened) << "the fourth win";
  Links().review = review;
  CC_Interface::current->InitReviewAndroid();
  // Stars are numbered from 0, so 3 is the fourth star and 4 the fifth.
  Play("tap FormRate/_OnClickStar:3\nwait 1");
  EXPECT_FALSE(Rate().isOpened);
  EXPECT_EQ(Prefs().GetInt("rated"), 1);
  EXPECT_EQ(review.flows, 0) << "four stars asked for a review";
  // Four stars open neither a review nor a page, yet they count as an answer and set "rated".
  EXPECT_TRUE(Device().openedUrls.empty());

  // The next win is the eighth, again a multiple of four, so the stored answer is what keeps the
  // popup shut.
  VariableSystem::CountMatchWin = 7;
  Win();
  EXPECT_FALSE(Rate().isOpened) << "offered again after an answer";
}

TEST_F(AfterResults, FiveStarsLeadToTheStoresReviewAndThanks) {
  CountingReview review;
  Begin("story level=1 hero=0");
  // Set before InitReviewAndroid, so that the call finds the counting service.
  Links().review = review;
  CC_Interface::current->InitReviewAndroid();
  Rate().Open();
  Play("wait 1\ntap FormRate/_OnClickStar:4");
  EXPECT_EQ(review.flows, 1);
  EXPECT_TRUE(Rate().objThankRate->IsActiveSelf());
  EXPECT_EQ(Prefs().GetInt("rated"), 1);
  // No further tap is made: the popup thanks the player and closes by itself within this time.
  Play("wait 2.5");
  EXPECT_FALSE(Rate().isOpened);

  // Answered once, the popup only thanks again.
  Rate().Open();
  Play("wait 1\ntap FormRate/_OnClickStar:4\nwait 2.5");
  EXPECT_EQ(review.flows, 1);
  EXPECT_FALSE(Rate().isOpened);
}

TEST_F(AfterResults, TheCrossPromotionComesAfterEnoughResultsOnceARun) {
  Begin("story level=1 hero=0");
  // The first loss raises the count from 1 to 2 and the second to 3, which is enough for the
  // offer; opening it sets the count back to 0.
  VariableSystem::CountMatchShowPush = 1;
  VariableSystem::CountOpenGame = 1;
  CC_Interface& facade = *CC_Interface::current;
  facade.isOpenShowPush = true;
  // Nobody is expected to answer at this address, so the popup has to open without its icon.
  facade.linkIconPush = "http://127.0.0.1:1/icon.png";
  facade.nameGamePush = "";
  facade.coinAddPush = 3000;
  facade.linkPushGame = "https://store.example/app?id=org.example.other";
  facade.packagePush = "?id=org.example.other";

  Lose();
  EXPECT_FALSE(Push().isOpened) << "offered on the first launch";
  EXPECT_EQ(VariableSystem::CountMatchShowPush, 2);
  VariableSystem::CountOpenGame = 2;
  Lose();
  ASSERT_TRUE(Push().isOpened) << "not offered after three results";
  EXPECT_EQ(VariableSystem::CountMatchShowPush, 0);
  EXPECT_EQ(Push().txtPush->Text(), "");
  EXPECT_EQ(Push().txtCoin->Text(), "+3000");

  // Read once the popup is open, so that coins earned in the matches do not enter the difference.
  const int before = VariableSystem::Coins;
  Play("tap FormPush/_OnClickDownload\nwait 1");
  EXPECT_EQ(VariableSystem::Coins, before + 3000);
  EXPECT_TRUE(Match().popupGetGift->isOpened);
  EXPECT_EQ(Device().openedUrls, Lines{"https://store.example/app?id=org.example.other"});
  EXPECT_TRUE(facade.CheckDownloadedGame());

  // Once a run, and never for a game that has been fetched.
  facade.packagePush = "?id=org.example.third";
  // A package not yet fetched and a count of 5 remove the other reasons to hold back, which leaves
  // the rule of one offer a run.
  VariableSystem::CountMatchShowPush = 5;
  Win();
  EXPECT_FALSE(Push().isOpened);
}

TEST_F(AfterResults, ANegativeRewardInTheConfigurationTakesNoCoins) {
  Begin("story level=1 hero=0");
  CC_Interface& facade = *CC_Interface::current;
  facade.linkIconPush = "http://127.0.0.1:1/icon.png";
  facade.linkPushGame = "https://store.example/app?id=org.example.other";
  facade.packagePush = "?id=org.example.other";
  facade.coinAddPush = -5000;
  // Called directly, so neither the count of results nor that of launches plays a part.
  Push()._InitPush();
  ASSERT_TRUE(Push().isOpened);
  // The reward of -5000 is raised to 0 for the label and for the payout alike; the download is
  // still recorded.
  EXPECT_EQ(Push().txtCoin->Text(), "+0");

  const int before = VariableSystem::Coins;
  Play("wait 1\ntap FormPush/_OnClickDownload\nwait 1");
  EXPECT_EQ(VariableSystem::Coins, before);
  EXPECT_TRUE(facade.CheckDownloadedGame());
}

}  // namespace
}  // namespace brawlora
