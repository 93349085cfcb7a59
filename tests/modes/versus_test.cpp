/*
 * Checks the versus mode from its arithmetic up to its screens. The first tests work on VersusOdds
 * alone, with a numbered table or the loaded one; the rest drive the menu by scripted taps and
 * then read the fields of the form and of the lesson. The set-up tests mark the lesson as already
 * given, while the lesson tests leave that key out and own hero 7, so that entering the set-up
 * opens it. Taps within a test build on one another: the same hero button picks for the player or
 * for the opponent, depending on which locks are closed at that moment.
 */
#include <fmt/core.h>

#include "engine/services/store.h"
#include "engine/services/table.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "menus/tutorials/form_tutorial_versus.h"
#include "modes/select/form_select_difficult.h"
#include "modes/select/form_select_map.h"
#include "modes/versus/form_verus.h"
#include "modes/versus/item_hero_select_verus.h"
#include "modes/versus/versus_odds.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

/// Each multiplier tells its own place, so that a test sees which one was taken.
VersusOdds Numbered() {
  VersusOdds odds;
  odds.arrBaseReward = {1000, 2000, 3000, 4000, 5000};
  odds.arrBaseFactor = {1, 2, 3, 4, 5};
  // Entry i holds 1 + 0.1 x i, so entry 0 leaves the base reward as it is and entry 7 multiplies
  // it by 1.7.
  for (std::size_t i = 0; i < odds.arrPropRewardRank.size(); ++i) odds.arrPropRewardRank[i] = 1 + 0.1f * float(i);
  // Entry i holds i itself, so a factor divided by its base gives the entry that was read, and
  // entry 0 brings the factor to zero.
  for (std::size_t i = 0; i < odds.arrPropFactorRank.size(); ++i) odds.arrPropFactorRank[i] = float(i);
  return odds;
}

TEST(VersusOdds, ARankCountsWithoutItsPlusSigns) {
  for (const auto& [rank, tier] : {std::pair{RankID::E, 0},
                                   {RankID::E1, 0},
                                   {RankID::D1, 1},
                                   {RankID::C, 2},
                                   {RankID::A1, 4},
                                   {RankID::A2, 4},
                                   {RankID::SS1, 6},
                                   {RankID::U, 7},
                                   {RankID::SL1, 9},
                                   {RankID::SL2, 9},
                                   {RankID::SSL1, 10},
                                   {RankID::BE1, 11}}) {
    EXPECT_EQ(RankTier(rank), tier) << NameOf(rank);
    // The form converts from the plain index of the rank, and has to agree with RankTier on each
    // row.
    EXPECT_EQ(FormVerus::ConvertIndexRank(ToIndex(rank)), tier) << NameOf(rank);
  }
  // An index equal to the number of ranks falls back to tier 0 instead of reaching past the table.
  EXPECT_EQ(FormVerus::ConvertIndexRank(int(kEnumCount<RankID>)), 0);
}

// The player's tier comes first and the opponent's second. The reward entry is 5 plus the
// opponent's tier minus the player's: 4 against 6 reads entry 7, and 2 against 1 reads entry 4.
TEST(VersusOdds, TheTierGapPicksTheMultiplierAndIsClampedToTheTable) {
  const VersusOdds odds = Numbered();
  constexpr auto kNormal = DifficultMode::Normal;
  // A+ against SS: two tiers up.
  EXPECT_EQ(odds.Reward(kNormal, 4, 6), int(2000 * odds.arrPropRewardRank[7]));
  // The same gap of two lands on entry 11 of the factors, not on 7, so the two tables have
  // different middles: 2 x 11 = 22.
  EXPECT_FLOAT_EQ(odds.Factor(kNormal, 4, 6), 2 * 11);
  // BE against E: eleven down, clamped to the first entry of each.
  EXPECT_EQ(odds.Reward(kNormal, 11, 0), 2000);
  EXPECT_FLOAT_EQ(odds.Factor(kNormal, 11, 0), 0);
  // D+ against C: one down.
  EXPECT_EQ(odds.Reward(DifficultMode::God, 2, 1), int(5000 * odds.arrPropRewardRank[4]));
  // Equal tiers take the base as it is, and the fraction of a product is dropped.
  EXPECT_EQ(odds.Reward(DifficultMode::Hard, 5, 5), 3000);
  // A gap of zero does not go through the table. Entry 5 of the rewards holds 1.5 here and would
  // have turned the 3000 above into 4500.
  EXPECT_FLOAT_EQ(odds.Factor(DifficultMode::Hard, 5, 5), 3);
  VersusOdds odd = odds;
  odd.arrBaseReward[0] = 333;
  EXPECT_EQ(odd.Reward(DifficultMode::Easy, 0, 1), 532);  // 333 x 1.6 = 532.8
}

TEST(VersusOdds, TheTableIsReadAndAFaultIsNamed) {
  const VersusOdds& odds = VersusOdds::Get();
  EXPECT_GT(odds.arrBaseReward[0], 0);
  // Harder pays more, and a stronger opponent pays more than a weaker one.
  for (std::size_t i = 1; i < odds.arrBaseReward.size(); ++i)
    EXPECT_GT(odds.arrBaseReward[i], odds.arrBaseReward[i - 1]);
  EXPECT_GT(odds.Reward(DifficultMode::Easy, 0, 5), odds.Reward(DifficultMode::Easy, 5, 0));

  // The cases below spoil this text by plain replacement, so their search strings follow the
  // dumped form, with no space after a colon.
  const std::string good = TableRow::Load("tables/versus.json").Raw().Dump();
  // Gives the message that Read throws once the first match of `from` is replaced. A table that is
  // accepted gives "no fault", which contains none of the words searched for below, so that case
  // fails too.
  const auto faultOf = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    const std::size_t at = text.find(from);
    // EXPECT, because ASSERT needs a function that returns void. When nothing matches, the replace
    // below throws out_of_range, as npos lies past the end of the text.
    EXPECT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    try {
      VersusOdds::Read(TableRow::Parse(text, "versus.json"));
    } catch (const std::exception& error) {
      return std::string(error.what());
    }
    return std::string("no fault");
  };
  // A repeated Hard in the place of Normal is reported by its difficulty.
  EXPECT_NE(faultOf("\"Normal\"", "\"Hard\"").find("difficulty"), std::string::npos);
  // Lowering one factor from 1.06 to 0.9 breaks their rising order.
  EXPECT_NE(faultOf("\"factor\":1.06", "\"factor\":0.9").find("falls"), std::string::npos);
  EXPECT_NE(faultOf("\"factor\":0.55", "\"factor\":0.55,\"reward\":0.2").find("gap"), std::string::npos);
}

MenuManager& Menu() { return *MenuManager::Instance(); }

// Hero 0 needs no unlock entry: it stands as the pick of both sides when the set-up opens.
class VersusSetUp : public PlayTest {
 protected:
  VersusSetUp() {
    // Heroes 2 (C) and 5 (S) are owned, 3 is not.
    options.set = {"keyTutorialInGame=int:1", "keyTutorialVersus=int:1", "Char_Unlock_2=text:True",
                   "Char_Unlock_5=text:True"};
  }
  FormVerus& Open() {
    Play(
        "until FormMenu\ntap FormMenu/_OnClickPlay\nuntil FormSelectMode\ntap FormSelectMode/_OnClickVerusMode\n"
        "until FormVerus\nwait 0.6");
    return *Menu().formVerus;
  }
  // Whatever follows a colon in the name is the argument of the handler, as the 3 in
  // _OnClickSelected:3.
  void Tap(const std::string& button) { Play("tap FormVerus/" + button); }
};

TEST_F(VersusSetUp, LockedAndTakenHeroesCannotBePickedAndTheFightWaitsForBothLocks) {
  FormVerus& form = Open();
  // The owned heroes are 0, 2 and 5, so hero 5 stands third, at index 2, although its own number
  // is 5.
  EXPECT_EQ(form.arrItems[5]->Owner().Parent()->Children()[2], &form.arrItems[5]->Owner()) << "owned heroes first";
  Tap("_OnClickSelected:3");
  EXPECT_EQ(form.IdSelect, 0);
  Tap("_OnClickSelected:2");
  EXPECT_EQ(form.IdSelect, 2);
  Tap("_OnClickSelected:2");
  EXPECT_TRUE(form.arrItems[2]->objSelected->IsActiveSelf()) << "picking the picked hero again keeps its mark";
  // The mark moves with the pick, so hero 0, the pick at the opening, has lost it.
  EXPECT_FALSE(form.arrItems[0]->objSelected->IsActiveSelf());

  Tap("_OnClickLockSelected:0");
  // Lock 0 is the player's. Once it is closed, the hero buttons choose the opponent.
  EXPECT_FALSE(form.IsPlayerSelect);
  Tap("_OnClickSelected:3");
  Tap("_OnClickSelected:0");  // the current opponent
  EXPECT_EQ(form.idSelectEnemy, 0);
  // Taps in the opponent's turn leave the player's hero alone.
  EXPECT_EQ(form.IdSelect, 2);
  Tap("_OnClickSelected:5");
  EXPECT_EQ(form.idSelectEnemy, 5);
  EXPECT_FALSE(form.arrItems[0]->objSelectEnemy->IsActiveSelf());
  EXPECT_TRUE(form.arrItems[5]->objSelectEnemy->IsActiveSelf());
  // The opponent is picked but not yet locked, so the fight button stays covered until lock 1
  // closes.
  EXPECT_TRUE(form.objHidebtnPlay->IsActiveSelf());

  Tap("_OnClickLockSelected:1");
  EXPECT_FALSE(form.objHidebtnPlay->IsActiveSelf());
  Tap("_OnClickSelected:2");
  EXPECT_EQ(form.idSelectEnemy, 5) << "both locked";
  // Taking the player's pick back covers the fight again.
  Tap("_OnClickLockSelected:0");
  EXPECT_TRUE(form.IsPlayerSelect);
  // Only lock 0 was tapped, yet the opponent's lock opens with it.
  EXPECT_FALSE(form.isLockSelectedEnemy);
  EXPECT_TRUE(form.objHidebtnPlay->IsActiveSelf());
}

TEST_F(VersusSetUp, TheFightHandsOverThePicksTheRewardAndTheFactor) {
  FormVerus& form = Open();
  const VersusOdds& odds = VersusOdds::Get();
  Tap("_OnClickLockSelected:0");
  Tap("_OnClickSelected:5");
  // Without an argument the tap unfolds the list; with one it takes that option, and 4 is God.
  Tap("DropdownValueChanged");
  Tap("DropdownValueChanged:4");
  // Hero 0 is E and hero 5 is S: five tiers up.
  const int reward = odds.Reward(DifficultMode::God, 0, 5);
  // During the opponent's turn the reward is written as plain digits.
  EXPECT_EQ(form.txtReward->Text(), std::to_string(reward));
  // The factor goes by the difficulty that the last menu load left, the easiest, not by the one shown.
  EXPECT_FLOAT_EQ(form.factorINc, odds.Factor(DifficultMode::Easy, 0, 5));
  // The player's side shows the reward with its thousands marked.
  Tap("_OnClickLockSelected:0");
  Tap("_OnClickSelected:0");
  // The remainder is padded to three digits, so 4050 reads 4.050 and not 4.50.
  EXPECT_EQ(form.txtReward->Text(), fmt::format("{}.{:03}", reward / 1000, reward % 1000));

  // Opening lock 0 kept hero 5 as the opponent, so both locks can close again without a new pick.
  Tap("_OnClickLockSelected:0");
  Tap("_OnClickLockSelected:1");
  Tap("_OnClickFight");
  // These are read before the map screen is waited for, so the tap on the fight itself must have
  // filled them.
  EXPECT_EQ(VariableSystem::gameMode, GameMode::Versus);
  EXPECT_EQ(VariableSystem::IDSelected, 0);
  EXPECT_EQ(VariableSystem::idEnemyVerus, 5);
  EXPECT_EQ(VariableSystem::coinRewardVerus, reward);
  EXPECT_FLOAT_EQ(VariableSystem::factorIncVerus, form.factorINc);
  // The mode handed over is the one shown in the list, although the factor was worked out from
  // Easy.
  EXPECT_EQ(VariableSystem::diffMode, DifficultMode::God);
  Play("until FormSelectMap");
  EXPECT_FALSE(form.arrItems[5]->objSelectEnemy->IsActiveSelf()) << "closing clears the marks";
}

TEST_F(VersusSetUp, TheDifficultyScreenSetsTheFactorsBase) {
  Open();
  FormVerus& form = *Menu().formVerus;
  form.Close();
  Menu().formSelectDifficult->Open();
  // Option 3 is Hell, and choosing it leads on to the set-up, which was closed above so that it
  // opens anew.
  Menu().formSelectDifficult->_OnClickSelectDifficult(3);
  Play("until FormVerus\nwait 0.6");
  // Hero 0 stands on both sides, and equal tiers leave the base factor unchanged, so the value
  // shows directly which difficulty was used.
  EXPECT_FLOAT_EQ(form.factorINc, VersusOdds::Get().Factor(DifficultMode::Hell, 0, 0));
  EXPECT_EQ(form.dropDownSelect->Value(), 0) << "the set-up still starts on the easiest";
}

}  // namespace
}  // namespace brawlora

namespace brawlora {
namespace {

// Two conditions let the lesson open: hero 7, the eighth counting from 0, is owned, and
// keyTutorialVersus is not set.
class VersusLesson : public PlayTest {
 protected:
  VersusLesson() { options.set = {"keyTutorialInGame=int:1", "Char_Unlock_7=text:True"}; }
};

TEST_F(VersusLesson, OpensOnceForAnOwnerOfTheEighthHeroAndFollowsThePicks) {
  Play(
      "until FormMenu\ntap FormMenu/_OnClickPlay\nuntil FormSelectMode\ntap FormSelectMode/_OnClickVerusMode\n"
      "until FormVerus\nwait 0.6");
  FormTutorialVersus& lesson = *MenuManager::Instance()->formTutorialVersus;
  FormVerus& form = *MenuManager::Instance()->formVerus;
  ASSERT_TRUE(lesson.isTutorial);
  EXPECT_EQ(lesson.indexTut, 0);
  // The lesson starts the list on Normal, at index 1, where a set-up without it starts on Easy.
  EXPECT_EQ(form.dropDownSelect->Value(), int(DifficultMode::Normal));
  // The key is stored as the lesson opens, before its first step, so a lesson left halfway still
  // counts as given.
  EXPECT_EQ(Prefs().GetInt("keyTutorialVersus"), 1);
  // Every step by touches, as the hints ask: each pick and lock, the list and an option of it, and both fights.
  const std::vector<std::pair<std::string, int>> steps{
      {"FormVerus/_OnClickSelected:0", 1},
      {"FormVerus/_OnClickLockSelected:0", 2},
      {"FormVerus/_OnClickSelected:7", 3},
      {"FormVerus/_OnClickLockSelected:1", 4},
      {"FormVerus/DropdownValueChanged", 5},
      // The option that the list already stands on still counts.
      {"FormVerus/DropdownValueChanged:1", 6},
      {"FormVerus/_OnClickFight", 7},
  };
  // The order matters, as each touch has to move the lesson on by exactly one step from where the
  // last one left it.
  for (const auto& [button, reached] : steps) {
    Play("tap " + button + "\nwait 0.1");
    EXPECT_EQ(lesson.indexTut, reached) << button;
  }
  EXPECT_EQ(VariableSystem::diffMode, DifficultMode::Normal);
  Play("until FormSelectMap\ntap FormSelectMap/_OnClickFight\nwait 0.1");
  // The fight on the set-up was step 7 and left the lesson running; the one on the map screen ends
  // it.
  EXPECT_FALSE(lesson.isTutorial);
  EXPECT_EQ(lesson.indexTut, FormTutorialVersus::kLastStep);
}

}  // namespace
}  // namespace brawlora

namespace brawlora {
namespace {

TEST_F(VersusLesson, LeavingTheSetUpEndsItSoThatNothingOfItStaysOverTheMenu) {
  Play(
      "until FormMenu\ntap FormMenu/_OnClickPlay\nuntil FormSelectMode\ntap FormSelectMode/_OnClickVerusMode\n"
      "until FormVerus\nwait 0.6");
  FormTutorialVersus& lesson = *MenuManager::Instance()->formTutorialVersus;
  ASSERT_TRUE(lesson.isTutorial);
  // One pick first, so that the lesson has reached step 1 and the entry checked below is the one
  // in use when the form closes.
  Play("tap FormVerus/_OnClickSelected:0\ntap FormVerus/Close\nwait 0.5");
  EXPECT_FALSE(lesson.isTutorial);
  EXPECT_FALSE(lesson.lstTutVersus[1].objShow->IsActiveInScene());
  EXPECT_FALSE(lesson.objTxtWhoSelect1->IsActiveInScene());
  Play("until FormSelectMode/_OnClickVerusMode 2\ntap FormSelectMode/_OnClickVerusMode\nuntil FormVerus\nwait 0.6");
  EXPECT_FALSE(lesson.isTutorial) << "given once";
}

TEST_F(VersusLesson, TheReviewPresentationNeverOpensIt) {
  Play("until FormMenu");
  CC_Interface::current->isForReview = true;
  // Its Play leads elsewhere; the set-up is opened as its mode's button would.
  Play("wait 1.5\nopen FormVerus\nwait 0.6");
  EXPECT_FALSE(MenuManager::Instance()->formTutorialVersus->isTutorial);
  // The key stays unset, so the lesson is not used up and a later ordinary visit can still give
  // it.
  EXPECT_EQ(Prefs().GetInt("keyTutorialVersus"), 0);
  EXPECT_EQ(MenuManager::Instance()->formVerus->dropDownSelect->Value(), int(DifficultMode::Easy));
  // The flag sits on the shared interface object and not in this test's options, so it is put back
  // by hand.
  CC_Interface::current->isForReview = false;
}

}  // namespace
}  // namespace brawlora
