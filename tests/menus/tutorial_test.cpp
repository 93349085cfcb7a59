#include "battle/controls/button_skill_canvas.h"
#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/fighters/hero/char_controller.h"
#include "battle/match/game_manager.h"
#include "engine/scene/scene.h"
#include "engine/services/store.h"
#include "engine/ui/label.h"
#include "foundation/player/variable_system.h"
#include "menus/tutorials/form_tutorial_in_game.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

class BattleTutorial : public PlayTest {
 protected:
  static FormTutorialInGame& Lesson() { return *GameManager::Instance()->formTutorial; }
  /// A first launch, which goes straight into the lesson.
  void Begin() {
    ASSERT_TRUE(Game().WaitUntil(
        [] {
          return Scene::Name() == "GamePlay" && GameManager::Instance() && GameManager::Instance()->formTutorial &&
                 GameManager::Instance()->formTutorial->isTutorial;
        },
        10));
    Play("wait 0.5");
  }
  void ExpectStep(int step) {
    ASSERT_TRUE(Game().WaitUntil([step] { return Lesson().indexTut == step; }, 10))
        << "still at step " << Lesson().indexTut;
  }
};

TEST_F(BattleTutorial, TeachesOneControlAtATimeByTouches) {
  Begin();
  EXPECT_EQ(Lesson().indexTut, 0);
  EXPECT_TRUE(Lesson().objUlvar->IsActiveSelf());
  EXPECT_FALSE(GameManager::Instance()->isRunningTime);
  Play("tap FormTutorialInGame/_OnClickNext");
  ExpectStep(1);
  EXPECT_TRUE(Lesson().recFrameText->IsActiveSelf());
  // Only the joystick answers.
  EXPECT_FALSE(Play("screen")["buttons"].Dump().find("melee") != std::string::npos);
  Play("stick 1 0\nwait 0.5\nstick 0 0");
  ExpectStep(2);
  Play("tap melee\nwait 0.3\ntap melee\nwait 0.3");
  ExpectStep(3);
  // A press during a finisher is not a strike, so it takes a few more than four.
  for (int press = 0; press < 10 && Lesson().indexTut == 3; ++press) Play("tap melee\nwait 0.6");
  ExpectStep(4);
  for (int blast = 0; blast < 20 && Lesson().indexTut == 4; ++blast) Play("tap skill1\nwait 0.6");
  ExpectStep(5);
  EXPECT_LT(GameManager::Instance()->charController->Ki, 15);
  Play("press charge\nwait 1\nrelease charge");
  ExpectStep(6);
  EXPECT_GE(GameManager::Instance()->charController->Ki, 110);
  // The energy wave; then the opponent walks up, so that there is a blow to block.
  Play("tap power1");
  ExpectStep(7);
  Play("press block\nwait 1\nrelease block");
  ExpectStep(8);
  EXPECT_GE(GameManager::Instance()->charController->Ki, 25);
  Play("tap teleport");
  ExpectStep(9);
  EXPECT_EQ(GameManager::Instance()->charController->Ki, GameManager::Instance()->charController->MaxKi);
  // The ultimate costs nothing here; then the mentor says goodbye and the real fight begins.
  Play("tap power2");
  ExpectStep(10);
  EXPECT_TRUE(Lesson().objUlvar->IsActiveSelf());
  Play("tap FormTutorialInGame/_OnClickNext");
  EXPECT_TRUE(Game().WaitUntil(
      [] { return GameManager::Instance()->IsMatchRunning() && GameManager::Instance()->isRunningTime; }, 5));
  EXPECT_FALSE(Lesson().isTutorial);
  EXPECT_EQ(Prefs().GetInt("keyTutorialInGame"), 1);
  EXPECT_EQ(GameManager::Instance()->enemyController->MaxHp, VariableSystem::levelStoryCurrent.hpMax);
}

TEST_F(BattleTutorial, SpeaksTheStoredLanguageAndNothingForAnUnknownOne) {
  options.set = {"keyLanguage=int:2"};
  Begin();
  EXPECT_EQ(Lesson().arrTutorials[1].strInfor, "スティックで移動して、指を離そう。");
  Prefs().SetInt("keyLanguage", 7);
  Lesson()._InitData();
  EXPECT_EQ(Lesson().arrTutorials[1].strInfor, "");
}

}  // namespace
}  // namespace brawlora
