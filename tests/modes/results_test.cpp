/*
 * Plays fights to their end and checks what the win, loss and revive screens pay, show and lead
 * to. One fixture carries a battle through to the win or loss screen; the other stops a step
 * earlier, at the revive offer. Both begin a battle, fell one side and wait for the screen to
 * open, so a test fills options.set before it calls them. Payments are checked as differences from
 * a balance read beforehand, because the balance is a static shared by the whole game.
 */
#include <fmt/core.h>

#include <functional>

#include "battle/match/game_manager.h"
#include "engine/services/store.h"
#include "engine/ui/label.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/links.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "modes/results/form_lose.h"
#include "modes/results/form_win.h"
#include "modes/story/mission_text.h"
#include "tests/battle/match_fixture.h"

namespace brawlora {
namespace {

class Results : public MatchTest {
 protected:
  /// Returns the coins that the win paid.
  int Win(const std::string& battle) {
    // The balance is read after Begin, so that nothing the start of the battle does to it counts
    // as pay.
    Begin(battle + " hero=0");
    const int before = VariableSystem::Coins;
    Finish(Enemy());
    EXPECT_TRUE(Game().WaitUntil([] { return Match().formWin && Match().formWin->isOpened; }, 15));
    return VariableSystem::Coins - before;
  }
  // isSaveMe goes on between Begin and the fall: it belongs to the running match, and once the
  // hero is down the revive offer would come before the loss screen.
  FormLose& Lose(const std::string& battle) {
    Begin(battle + " hero=0");
    Match().isSaveMe = true;  // No revive offer.
    Finish(Hero());
    EXPECT_TRUE(Game().WaitUntil([] { return Match().formLose->isOpened; }, 15));
    return *Match().formLose;
  }
  static FormWin& WinScreen() { return *Match().formWin; }
};

TEST_F(Results, AStoryLevelPaysInFullThenHalfThenATenth) {
  options.set = {"levelStoryMax_=int:10"};
  std::vector<int> paid;
  paid.reserve(4);
  for (int i = 0; i < 4; ++i) paid.push_back(Win("story level=3"));
  // Levels count from 1 and the table from 0, so level 3 is entry 2. The shares are whole-number
  // divisions: a full reward of 125 would pay 125, 62, 12 and 12.
  const int full = DataCache::arrLevelData[2].coinAdd;
  EXPECT_EQ(paid, (std::vector{full, full / 2, full / 10, full / 10}));
  EXPECT_EQ(Prefs().GetInt("countMatchInLevel_3"), 4);
  // An earlier level unlocks nothing, and Next goes on to the level after it.
  EXPECT_EQ(VariableSystem::LevelMax, 10);
  Play("tap FormWin/_OnClickNext\nuntil melee 10");
  EXPECT_EQ(VariableSystem::levelCurrent, 4);
}

TEST_F(Results, WinningTheHighestLevelUnlocksTheNext) {
  options.set = {"levelStoryMax_=int:3"};
  Win("story level=3");
  EXPECT_EQ(VariableSystem::LevelMax, 4);
  // The win itself has moved levelCurrent on to 4, so the tap on Next below must leave it there
  // and not count up to 5.
  EXPECT_EQ(VariableSystem::levelCurrent, 4);
  EXPECT_TRUE(DataCache::arrLevelData[3].isUnlock);
  // The angle brackets close and open the markup around the number, so the match is on the whole
  // figure: 12.96% would not pass.
  EXPECT_NE(WinScreen().txtTitlePass->Text().find(">2.96%<"), std::string::npos) << WinScreen().txtTitlePass->Text();
  Play("wait 1\ntap FormWin/_OnClickNext\nuntil melee 10");
  EXPECT_EQ(VariableSystem::levelCurrent, 4);
}

TEST_F(Results, TheLastLevelIsRememberedAndReplayed) {
  options.set = {"levelStoryMax_=int:506"};
  Win("story level=506");
  // There is no level 507 to unlock. The maximum stays, the win is noted under a key of its own,
  // and Next starts 506 again.
  EXPECT_EQ(VariableSystem::LevelMax, 506);
  EXPECT_EQ(Prefs().GetInt("keyPassLevelLimited"), 506);
  Play("wait 1\ntap FormWin/_OnClickNext\nuntil melee 10");
  EXPECT_EQ(VariableSystem::levelCurrent, 506);
}

TEST_F(Results, TrainingPaysNothingAndVersusPaysItsReward) {
  // A training opponent never falls, so its screen is opened by hand.
  Begin("training hero=0");
  const int before = VariableSystem::Coins;
  WinScreen().Open();
  EXPECT_EQ(VariableSystem::Coins, before);
  EXPECT_FALSE(WinScreen().objGridStar->IsActiveSelf());

  // Win begins a new battle and reads the balance itself, so the training screen opened above does
  // not enter this sum.
  VariableSystem::coinRewardVerus = 640;
  EXPECT_EQ(Win("versus"), 640);
  EXPECT_TRUE(WinScreen().objbtnRematch->IsActiveSelf());
  EXPECT_FALSE(WinScreen().objbtnNext->IsActiveSelf());
}

TEST_F(Results, TheCoinLabelShowsEveryBonusThatWasPaid) {
  options.set = {"levelStoryMax_=int:10", "keyIsDoubleCoin=int:1"};
  const int before = VariableSystem::Coins;
  Win("story level=3");
  // coinAdd keeps the reward before any bonus. With a reward of 100 the label reads 200 for the
  // pack, then 300 once the video adds the reward again, and the balance must have grown by the
  // same 300.
  const int reward = WinScreen().coinAdd;
  ASSERT_GT(reward, 0);
  EXPECT_EQ(WinScreen().txtCoin->Text(), std::to_string(2 * reward));
  // The video's double on top of the pack's.
  WinScreen().CallbackWatchAds();
  EXPECT_EQ(VariableSystem::Coins - before, 3 * reward);
  EXPECT_EQ(WinScreen().txtCoin->Text(), std::to_string(3 * reward));
}

TEST_F(Results, ThePackBoughtOnTheWinScreenSaysSoAndDoublesTheWin) {
  options.set = {"levelStoryMax_=int:10"};
  Win("story level=3");
  const int reward = WinScreen().coinAdd;
  // Taken after the win was paid, so the difference below is only what the purchase adds: one more
  // reward, which brings the label to twice the reward.
  const int before = VariableSystem::Coins;
  Play("wait 1");
  PayAtTheStore("FormWin/_OnClickBuyIAPDoubleCoin");
  ASSERT_TRUE(Game().WaitUntil([] { return bool(VariableSystem::IsDoubleCoin); }, 5));
  EXPECT_TRUE(Match().popupPackDoubleCoin->IsActiveSelf());
  EXPECT_TRUE(VariableSystem::IsDoubleCoin);
  EXPECT_EQ(VariableSystem::Coins - before, reward);
  EXPECT_EQ(WinScreen().txtCoin->Text(), std::to_string(2 * reward));
}

TEST_F(Results, PraiseRisesEveryTwentyLevels) {
  // The word's index is the level divided by 20, held at 8: 159 gives 7, 160 gives 8, and 400
  // still gives 8 instead of 20.
  Game();
  FormWin form;
  for (const auto& [level, word] : {std::pair{19, 0}, {20, 1}, {159, 7}, {160, 8}, {400, 8}}) {
    EXPECT_EQ(form.CheckShowText(level), form.lstStr[static_cast<std::size_t>(word)]) << level;
  }
}

TEST_F(Results, ALossShowsHowManyPassedAndNeverTheFirstStar) {
  FormLose& lose = Lose("story level=3");
  EXPECT_NE(lose.txtTitleNotPass->Text().find(">97.64<"), std::string::npos) << lose.txtTitleNotPass->Text();
  EXPECT_FALSE(lose.arrStarsOn[0]->IsActiveSelf());
  Play("wait 1\ntap FormLose/_OnClickRetry\nuntil melee 10");
}

TEST_F(Results, MissionsAreWordedWithWhatTheyAsk) {
  Game();
  MisionData combo{.typeMission = TypeMissionStar::HitComboType, .hitCombo = 12};
  EXPECT_EQ(GetTextMission(combo), "Land a combo of 12 hits");
  MisionData hp{.typeMission = TypeMissionStar::HPType1, .percentHP = 0.7f};
  EXPECT_NE(GetTextMission(hp).find("70"), std::string::npos);
  // The nearest float to a two-digit figure is often slightly off; the text must show the two
  // digits and neither a tail of nines nor a rounding up to 100.
  EXPECT_EQ(FloatText(2.9599998f), "2.96");
  EXPECT_EQ(FloatText(99.99f), "99.99");
}

// Fells the hero as Results::Lose does but leaves isSaveMe alone, so the match stops at the offer.
// The returned form belongs to the match, and the next Offer begins another match.
class Revive : public MatchTest {
 protected:
  FormSaveMe& Offer() {
    Begin("story level=3 hero=0");
    Finish(Hero());
    EXPECT_TRUE(Game().WaitUntil([] { return Match().formSaveMe->isOpened; }, 5));
    return *Match().formSaveMe;
  }
};

TEST_F(Revive, CountsDownAndOnlyLetsGoFromSeven) {
  FormSaveMe& offer = Offer();
  // The half second puts the checks in the middle of a count: 9 shows at 0.5 seconds and 7 at 2.5,
  // so a frame more or less does not matter.
  Play("wait 0.5");
  EXPECT_EQ(offer.txtCountSave->Text(), "9");
  // At 9 the close button is ignored; the same call at 7 closes the offer and the loss follows.
  offer.CloseButton();
  EXPECT_TRUE(offer.isOpened);
  Play("wait 2");
  EXPECT_EQ(offer.countSave, 7);
  offer.CloseButton();
  EXPECT_TRUE(Game().WaitUntil([] { return Match().formLose->isOpened; }, 10));
}

TEST_F(Revive, RunningOutLosesTheFight) {
  Offer();
  EXPECT_TRUE(Game().WaitUntil([] { return Match().formLose->isOpened; }, 16));
}

TEST_F(Revive, AGrantedReviveWaitsForTheReadyButton) {
  FormSaveMe& offer = Offer();
  // Stands in for the end of a video or purchase that grants the revive.
  offer.OnCallbackSaveMe();
  Play("wait 0.7");
  EXPECT_FALSE(offer.isOpened);
  Play("tap _OnClickReady\nwait 0.2");
  EXPECT_TRUE(Match().IsMatchRunning());
  EXPECT_FLOAT_EQ(Hero().Hp, Hero().MaxHp * 0.3f);
  // Longer than the count had left, so a countdown still running behind the revived fight would
  // show up as a loss.
  Play("wait 12");
  EXPECT_FALSE(Match().formLose->isOpened);
}

// A video or a purchase that ends without a revive gives the player back the seconds it took, and no more.
TEST_F(Revive, TheCountWaitsWhileTheOfferIsBeingTakenAndGoesOnAfter) {
  // One way of taking the offer, paired with the event that ends it without a revive. The name
  // appears in the trace of a failed check.
  struct Way {
    const char* name;
    std::function<void(FormSaveMe&)> take;
    std::function<void()> endWithoutRevive;
  };
  const Way ways[] = {
      {"video", [](FormSaveMe& offer) { offer._OnClickWatchVideo(); },
       [this] { Play("until Ad/close 5\ntap Ad/close"); }},
      {"purchase",
       [](FormSaveMe& offer) {
         // A store that keeps the player on its sheet until they give up.
         Links().purchase = [](const std::string&) { return true; };
         offer._OnClickBuyIap();
       },
       [] { CC_Interface::current->PurchaseErrorCallBack(); }},
  };
  // The purchase way overwrites this link inside the loop, so it is kept here and put back at the
  // end. The loop uses EXPECT, which does not leave the test; a failing ASSERT there would skip
  // the restoring line.
  const auto store = Links().purchase;
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    FormSaveMe& offer = Offer();
    Play("wait 0.5");
    way.take(offer);
    Play("wait 4");
    EXPECT_EQ(offer.countSave, 9);
    way.endWithoutRevive();
    // With the half second before the pause this makes 2.7 counted seconds, hence 7. Had the four
    // seconds of the pause counted too, about 3 would be left.
    Play("wait 2.2");
    EXPECT_EQ(offer.countSave, 7);
    EXPECT_TRUE(offer.isOpened);
    // Seven seconds more run out the offer, and the fall of the hero follows.
    EXPECT_TRUE(Game().WaitUntil([] { return Match().formLose->isOpened; }, 16));
  }
  Links().purchase = store;
}

}  // namespace
}  // namespace brawlora
