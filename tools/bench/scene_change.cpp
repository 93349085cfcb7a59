/*
 * Loads a battle and the menu in turn in one running game and reports the slowest change each way
 * over five round trips.
 */
#include "engine/draw/screenshot.h"
#include "engine/scene/scene.h"
#include "tools/bench/figures.h"
#include "tools/playtest/battle_setup.h"
#include "tools/playtest/playtest.h"

namespace brawlora {
namespace {

constexpr int kRoundTrips = 5;
constexpr double kSecondsInAScene = 2;

/// From the end of the old scene to the first frame of the new one.
double TimeChangeTo(Playtest& game, const Callback& load) {
  game.Wait(kSecondsInAScene);
  // Puts the old scene's last frame out before the clock starts, so that its drawing is not
  // charged to the change.
  SubmitFrame();
  const Stopwatch watch;
  load();
  Engine::Current().Tick();
  SubmitFrame();
  return watch.Milliseconds();
}

}  // namespace

Figures MeasureSceneChange() {
  Playtest game;
  double toBattle = 0;
  double toMenu = 0;
  for (int trip = 0; trip < kRoundTrips; ++trip) {
    toBattle = std::max(toBattle, TimeChangeTo(game, [] { LoadBattle({}); }));
    toMenu = std::max(toMenu, TimeChangeTo(game, [] { Scene::Load("Menu"); }));
  }
  return {{"slowest_change_to_battle", toBattle, "ms"}, {"slowest_change_to_menu", toMenu, "ms"}};
}

}  // namespace brawlora
