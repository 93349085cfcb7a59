#include "engine/services/store.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_no_coin.h"
#include "menus/tutorials/form_tutorial_upgrade.h"
#include "menus/tutorials/form_tutorial_versus.h"
#include "modes/heroes/form_hero.h"
#include "tests/menus/menu_roads.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

using Landmark = FormHero::Landmark;

class UpgradeTutorial : public PlayTest {
 protected:
  /// Back from the first fight with nothing spent: hero 0 has no level and hero 7 is locked.
  UpgradeTutorial() { options.set = {"keyTutorialInGame=int:1"}; }

  static MenuManager& Menu() { return *MenuManager::Instance(); }
  static FormTutorialUpgrade& Lesson() { return *Menu().formTutorialUpgrade; }
  static FormHero& Heroes() { return *Menu().formHero; }

  void ExpectStep(int step) {
    ASSERT_TRUE(Game().WaitUntil([step] { return Lesson().indexTut == step; }, 5)) << "at " << Lesson().indexTut;
  }
  /// The step's pointer shows, and it sits on what the hero screen gives for the landmark.
  void ExpectPointingAt(Landmark landmark) {
    Play("wait 0.4");
    const auto index = static_cast<std::size_t>(landmark);
    GameObject& pointer = *Lesson().lstObjTut[index];
    ASSERT_TRUE(pointer.IsActiveInScene()) << index;
    EXPECT_EQ(Lesson().objTutCurrent.Get(), &pointer);
    EXPECT_FALSE(Lesson().objUlvar->IsActiveSelf());
    EXPECT_TRUE(Lesson().rectFrameText->IsActiveSelf());
    const Vec2 on = Widget::Of(pointer).WorldCenter(), at = Widget::Of(*Heroes().Reveal(landmark)).WorldCenter();
    EXPECT_NEAR(on.x, at.x, 1) << index;
    EXPECT_NEAR(on.y, at.y, 1) << index;
  }
  void ExpectMentor(int step) {
    ExpectStep(step);
    EXPECT_TRUE(Lesson().objUlvar->IsActiveSelf());
    EXPECT_FALSE(Lesson().rectFrameText->IsActiveSelf());
    EXPECT_EQ(Lesson().txtUlvar->Text(), Lesson().lstTutUpgrade[static_cast<std::size_t>(step)].strInfor);
  }
};

TEST_F(UpgradeTutorial, ANewPlayerIsTaughtByTouchesToRecruitAndRaiseAHeroOnce) {
  Play("until FormMenu\nwait 1.5");
  ASSERT_TRUE(Lesson().objBtnHero && Lesson().objBtnHero->IsActiveInScene());
  Play("tap FormMenu/_OnClickHero\nuntil FormHero\nuntil FormTutorialUpgrade 2");
  EXPECT_FALSE(Lesson().objBtnHero->IsActiveSelf());
  EXPECT_EQ(Prefs().GetInt("keyTutorialUpgrade"), 1);
  ExpectMentor(0);

  // A tap does not end a step that asks for something.
  Play("tap FormTutorialUpgrade/_OnClickNext");
  ExpectStep(1);
  ExpectPointingAt(Landmark::RecruitTile);
  EXPECT_FALSE(ErrorOf("tap FormTutorialUpgrade/_OnClickNext").empty());
  Play("tap FormHero/_OnClickTile:7");
  ExpectStep(2);
  ExpectPointingAt(Landmark::UnlockButton);
  EXPECT_EQ(Heroes().dataCharCurrent().id, FormHero::kTutorialRecruit);

  // Leaving the hero screen puts the lesson away until the screen is back.
  Play("tap FormHero/_OnClickBack\nwait 1");
  EXPECT_FALSE(Lesson().rectFrameText->IsActiveInScene());
  Play("tap FormMenu/_OnClickHero\nuntil FormHero\nwait 0.8");
  EXPECT_EQ(Lesson().indexTut, 2);
  ExpectPointingAt(Landmark::UnlockButton);
  Play("tap FormHero/_OnClickUnlock");
  // Counted at once, shown once the hero has charged.
  EXPECT_EQ(Lesson().indexTut, 3);
  EXPECT_TRUE(DataCache::arrCharData[7].isUnlock);
  EXPECT_EQ(VariableSystem::Coins.Get(), 0);
  Play("wait 1.1");
  ExpectMentor(3);
  Play("tap FormTutorialUpgrade/_OnClickNext");
  ExpectStep(4);
  ExpectPointingAt(Landmark::FirstHeroTile);
  Play("tap FormHero/_OnClickTile:0");
  ExpectStep(5);
  ExpectPointingAt(Landmark::UpgradeButton);

  // No coins are left, and the lesson's level-up is free.
  Play("tap FormHero/_OnClickUpgrade");
  EXPECT_EQ(DataCache::arrCharData[0].level, 1);
  EXPECT_EQ(VariableSystem::Coins.Get(), 0);
  EXPECT_FALSE(Menu().formPopupNoCoin && Menu().formPopupNoCoin->isOpened);
  Play("wait 1.3");
  for (const int step : {6, 7, 8}) {
    ExpectMentor(step);
    Play("tap FormTutorialUpgrade/_OnClickNext");
  }
  Play("wait 0.5");
  EXPECT_FALSE(Lesson().isTutorial);
  EXPECT_FALSE(Lesson().isOpened);

  // Back on the menu, then to the heroes again: no pointer and no lesson.
  Play("tap FormHero/_OnClickBack\nwait 1\ntap FormMenu/_OnClickHero\nwait 1");
  EXPECT_FALSE(Lesson().isOpened);
  EXPECT_FALSE(Lesson().objBtnHero->IsActiveSelf());
  Game().Restart();
  Play("until FormMenu\nwait 1.5");
  EXPECT_FALSE(Lesson().objBtnHero);
}

TEST_F(UpgradeTutorial, ReadsTheStoredLanguageAndTheFramePositions) {
  options.set.push_back("keyLanguage=int:2");
  Play("until FormMenu");
  FormTutorialUpgrade& lesson = Lesson();
  lesson._Init();
  ASSERT_EQ(lesson.lstTutUpgrade.size(), FormTutorialUpgrade::kSteps);
  EXPECT_EQ(lesson.lstTutUpgrade[1].strInfor, "このヒーローをタップしてみよう。");
  for (const auto& step : lesson.lstTutUpgrade) EXPECT_FALSE(step.strInfor.empty()) << step.id;
  // The taps go on at 0, 3, 6, 7 and 8; the hero screen ends the rest.
  std::vector<int> mentor;
  for (const auto& step : lesson.lstTutUpgrade) {
    if (step.idObject == -1) mentor.push_back(step.id);
  }
  EXPECT_EQ(mentor, (std::vector{0, 3, 6, 7, 8}));
  EXPECT_NE(lesson.lstTutUpgrade[1].vtPos, Vec2{});

  Prefs().SetInt("keyLanguage", 7);
  lesson._Init();
  EXPECT_EQ(lesson.lstTutUpgrade[1].strInfor, "");
}

TEST_F(UpgradeTutorial, TheReviewPresentationNeverOpensIt) {
  Play("until FormMenu");
  CC_Interface::current->isForReview = true;
  Play("wait 1.5");
  EXPECT_EQ(Lesson().indexTut, FormTutorialUpgrade::kSteps);
  EXPECT_EQ(Menu().formTutorialVersus->indexTut, FormTutorialVersus::kLastStep);
  EXPECT_FALSE(Lesson().objBtnHero);
  Play("tap FormMenu/_OnClickHero\nuntil FormHero\nwait 1");
  EXPECT_FALSE(Lesson().isOpened);
  EXPECT_EQ(Prefs().GetInt("keyTutorialUpgrade"), 0);
  CC_Interface::current->isForReview = false;
}

TEST_F(UpgradeTutorial, ClosingTheCalendarLeavesTheMenuOpenToTouchesAndPointsAtTheHeroes) {
  calendarClaimedOnFirstDay = false;
  Play(kTakeTheFirstCalendarGift);
  EXPECT_FALSE(Lesson().isOpened);
  ASSERT_TRUE(Lesson().objBtnHero && Lesson().objBtnHero->IsActiveInScene());
  Play("tap FormMenu/_OnClickHero\nuntil FormTutorialUpgrade 2");
  ExpectMentor(0);
}

/// The versus screens drive the versus lesson; here it is driven as they will.
class VersusTutorial : public PlayTest {
 protected:
  static FormTutorialVersus& Lesson() { return *MenuManager::Instance()->formTutorialVersus; }
};

TEST_F(VersusTutorial, EachStepShowsItsHintAndSetsWhatTakesTouches) {
  Play("until FormMenu");
  FormTutorialVersus& lesson = Lesson();
  // What keeps the versus screen's list shut until the lesson reaches it.
  GameObject& blocker = lesson.Owner().Parent()->AddChild("Blocker");
  Image& blocks = blocker.Add<Image>();
  blocks.SetRaycastTarget(true);
  lesson.CheckTutorial(0);
  EXPECT_EQ(lesson.indexTut, 0) << "a lesson that is not open does not move";
  lesson.Open();
  ASSERT_EQ(lesson.lstTutVersus.size(), 8u);
  EXPECT_EQ(lesson.objCurrent.Get(), lesson.lstTutVersus[0].objShow.Get());

  struct Row {
    int index;
    bool black, hint1, hint2, catches;
    int order;
  };
  // The state after the step is reached.
  const std::vector<Row> table{
      {1, true, true, false, true, FormTutorialVersus::kUnder},
      {2, true, false, true, true, FormTutorialVersus::kUnder},
      {3, true, false, true, true, FormTutorialVersus::kUnder},
      {4, true, false, false, false, FormTutorialVersus::kOverAll},
      {5, true, false, false, false, FormTutorialVersus::kOverAll},
      {6, true, false, false, true, FormTutorialVersus::kUnder},
      {7, false, false, false, true, FormTutorialVersus::kUnder},
  };
  for (const Row& row : table) {
    // The difficulty's steps come through the controls bound in the scene; a call for another step is ignored.
    if (row.index == 5) lesson.CheckTutorial(row.index);
    EXPECT_EQ(lesson.indexTut, row.index - 1);
    if (row.index == 5 || row.index == 6) {
      lesson.CheckTutorial(row.index - 1);
    } else {
      lesson.OnNextGuide();
    }
    EXPECT_EQ(lesson.indexTut, row.index);
    EXPECT_EQ(lesson.objBlack->IsActiveSelf(), row.black) << row.index;
    EXPECT_EQ(lesson.objTxtWhoSelect1->IsActiveSelf(), row.hint1) << row.index;
    EXPECT_EQ(lesson.objTxtWhoSelect2->IsActiveSelf(), row.hint2) << row.index;
    EXPECT_EQ(Widget::Of(lesson.imgRaycast->Owner()).takesTouches, row.catches) << row.index;
    EXPECT_EQ(lesson.sortingOrder, row.order) << row.index;
    EXPECT_EQ(Widget::Of(blocker).takesTouches, row.index < 5) << row.index;
    for (std::size_t i = 0; i < lesson.lstTutVersus.size(); ++i) {
      EXPECT_EQ(lesson.lstTutVersus[i].objShow->IsActiveSelf(), i == static_cast<std::size_t>(row.index)) << row.index;
    }
  }
  EXPECT_EQ(lesson.imgRaycast->color, Color::Bytes(0, 0, 0, 216));
  lesson.OnNextGuide();
  EXPECT_FALSE(lesson.isTutorial);
}

// Leaving the versus screen mid-lesson, or before the lesson has come up, must not leave the lesson's cover over the
// mode list with nothing to tap.
TEST_F(VersusTutorial, LeavingTheVersusScreenPutsTheLessonAway) {
  options.set = {"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1", "Char_Unlock_7=text:True"};
  for (const char* leave : {"until FormTutorialVersus 2\ntap FormVerus/_OnClickSelected:7", "wait 0.1"}) {
    Play(std::string(R"(until FormMenu/_OnClickPlay 10
                        tap FormMenu/_OnClickPlay
                        until FormSelectMode/_OnClickVerusMode
                        tap FormSelectMode/_OnClickVerusMode
                        until FormVerus/Close
                        )") +
         leave + "\ntap FormVerus/Close\nwait 1");
    EXPECT_FALSE(Lesson().isOpened) << leave;
    Play("tap FormSelectMode/_OnClickClose\nuntil FormMenu/_OnClickPlay 2");
    Prefs().SetInt("keyTutorialVersus", 0);
  }
}

}  // namespace
}  // namespace brawlora
