/*
 * Checks that the loading screen covers the menu at once, changes the scene only after its delay,
 * and exists in the battle too.
 */
#include "menus/system/form_loading.h"

#include "battle/match/game_manager.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "foundation/ui/kit/displays.h"
#include "menus/menu_manager.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

class Loading : public PlayTest {
 protected:
  FormLoading& Loader() { return *MenuManager::Instance()->formLoading; }
  /// Whether the battle scene took over within that many seconds of game time.
  bool BattleWithin(double seconds) {
    return Game().WaitUntil([] { return Scene::Name() == "GamePlay"; }, seconds);
  }
};

TEST_F(Loading, CoversAtOnceAndLoadsAfterItsDelay) {
  // Starts the game, since the loader is reached through a manager that lives in it.
  Game();
  Loader()._Init("Gameplay", 0.6f);
  Game().Tick();
  EXPECT_TRUE(Loader().isOpened);
  EXPECT_EQ(Game().Do("screen")["open"].Items().back().AsString(), "FormLoading");
  // After 0.5 of the 0.6 seconds the menu must still be there; 0.3 more passes the delay.
  Game().Wait(0.5);
  EXPECT_EQ(Scene::Name(), "Menu");
  EXPECT_EQ(Loader().imgLoadingBar->fill, 0);
  // The spelling of the scene's name does not matter.
  EXPECT_TRUE(BattleWithin(0.3));
}

TEST_F(Loading, ItsDelayIsGameTime) {
  Game();
  Time::SetScale(0);
  Loader()._Init("GamePlay", 1);
  EXPECT_FALSE(BattleWithin(3));
  Time::SetScale(0.5f);
  // At half speed 1.8 seconds advance the delay by 0.9, short of 1; another 0.4 bring it to 1.1.
  EXPECT_FALSE(BattleWithin(1.8));
  EXPECT_TRUE(BattleWithin(0.4));
}

TEST_F(Loading, TheBattleHasOneOfItsOwn) {
  Play("battle story level=1 hero=0\nuntil melee");
  Time::SetScale(1);
  GameManager::Instance()->formLoading->_Init("Menu", 1);
  EXPECT_TRUE(Game().WaitUntil([] { return Scene::Name() == "Menu"; }, 1.3));
}

}  // namespace
}  // namespace brawlora
