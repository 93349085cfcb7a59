// A hundred trips between the menu and the battle, through the fights of six modes and a few of the menu's screens,
// must leave nothing behind: the same number of objects in the menu after the last trip as after the first few, and
// the heap no larger than the caches of text and pictures allow. A subscription, a routine or a screen that outlives
// its scene shows here as growth.
#include <malloc.h>

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count of the bytes in use: its allocator is not the one that mallinfo2 describes.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "engine/scene/scene.h"
#include "tests/support/play_test.h"
#include "tools/playtest/battle_setup.h"

namespace brawlora {
namespace {

constexpr int kTrips = 100;
/// The first trips fill the caches and build the screens that are made when first needed.
constexpr int kWarmUpTrips = 10;
/// What the caches may still gain after the warm-up: a few pictures and lines of text first met late.
constexpr double kHeapGrowthAllowed = 4.0 * 1024 * 1024;
constexpr GameMode kModes[] = {GameMode::Story, GameMode::Versus,         GameMode::Trainning,
                               GameMode::Pvp,   GameMode::PowerChallenge, GameMode::ApePlanet};

constexpr const char* kScreens[] = {"FormHero", "FormShop", "FormStory", "FormSoulManager", "FormSetting"};

double HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
  return static_cast<double>(mallinfo2().uordblks);
#endif
}

class SceneTrips : public PlayTest {
 protected:
  SceneTrips() {
    options.set = {"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1", "keyTutorialVersus=int:1",
                   "levelStoryMax_=int:60"};
  }

  void Trip(int number) {
    LoadBattle({.mode = kModes[number % std::size(kModes)]});
    Play("wait 1");
    Scene::Load("Menu");
    // A screen of the menu each time too, so that the menu's screens make the trip as well.
    Play("until FormMenu/_OnClickPlay 10\nopen " + std::string(kScreens[number % std::size(kScreens)]) + "\nwait 0.5");
  }
};

TEST_F(SceneTrips, AHundredTripsLeaveObjectCountsAndMemoryFlat) {
  Play("until FormMenu 15\nwait 2");
  for (int trip = 0; trip < kWarmUpTrips; ++trip) Trip(trip);
  const int objects = Scene::ObjectCount();
  const double heap = HeapInUse();
  for (int trip = kWarmUpTrips; trip < kTrips; ++trip) Trip(trip);
  EXPECT_EQ(Scene::ObjectCount(), objects);
  EXPECT_LE(HeapInUse() - heap, kHeapGrowthAllowed) << "from " << heap / 1024 / 1024 << " MiB";
}

}  // namespace
}  // namespace brawlora
