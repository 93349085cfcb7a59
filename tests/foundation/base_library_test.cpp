/*
 * Checks the stored sound switch, text lookup, named dialog actions, camera proportions and the
 * decorations that turn or scroll. Each test builds its own Engine first, because the preferences,
 * the device and the game objects are then reached through global functions. Game time moves here
 * only through RunFor, so motion is judged by where it stands after a known number of seconds.
 */
#include <gtest/gtest.h>

#include "engine/draw/sprite.h"
#include "engine/engine.h"
#include "engine/services/device.h"
#include "engine/services/store.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/core/dialog.h"
#include "foundation/core/event_listener.h"
#include "foundation/core/model.h"
#include "foundation/core/views.h"
#include "foundation/decoration/decorations.h"

namespace brawlora {
namespace {

namespace Model = Core::Model;

TEST(BaseLibrary, OnlyAStoredFalseTurnsTheSoundSwitchOff) {
  for (const auto& [text, on] : {std::pair("False", false), {"true", true}, {"maybe", true}}) {
    Engine engine;
    PlainPrefs().SetString("SOUND", text);
    // Adding the scene base reads the stored text into isSound, so the preference has to be
    // written before it.
    GameObject::Create().Add<Core::View::SceneBase>();
    EXPECT_EQ(Model::SoundManager::isSound, on) << text;
  }
}

TEST(BaseLibrary, TextsFallBackToEnglishAndEmptyListsToNothing) {
  for (const auto& [language, text] : {std::pair("vi", "Hủy"), {"ja", "Cancel"}}) {
    Engine engine;
    Device().language = language;
    Model::Helper::Init();
    EXPECT_EQ(Model::Helper::GetText("cancel"), text);
    Model::MoreGameInfo::Init();
    EXPECT_EQ(Model::MoreGameInfo::GetName() + Model::MoreGameInfo::GetLink(), "");
  }
}

TEST(BaseLibrary, ADialogRunsItsNamedActionOnArrival) {
  Engine engine;
  auto& dialog = GameObject::Create().Add<Core::Dialog::DialogHandler>();
  std::vector<Vec2> arrivals;
  EXPECT_TRUE(dialog.AddAction("arrived", [&] {
    // The action takes its own name off while it runs, so the later Run finds nothing and one
    // arrival is noted.
    dialog.RemoveAction("arrived");
    arrivals.push_back(dialog.Owner().position);
  }));
  // A name in use is refused and keeps its first action.
  EXPECT_FALSE(dialog.AddAction("arrived", [] {}));
  dialog.RunAni(3, 4, 0.2f, "arrived");
  engine.RunFor(0.3f);
  dialog.Run("arrived");
  EXPECT_EQ(arrivals, std::vector{Vec2(3, 4)});
}

TEST(BaseLibrary, ACameraCanBeGivenItsOwnProportions) {
  Engine engine;
  auto& camera = GameObject::Create().Add<Camera>();
  const float height = camera.VisibleRect().Size().y;
  Model::Config::SetSolution(camera, 4, 3);
  EXPECT_NEAR(camera.VisibleRect().Size().x, height * 4 / 3, 1e-3);
  EXPECT_NEAR(camera.VisibleRect().Size().y, height, 1e-3);
}

TEST(Decorations, SpinRockAndScroll) {
  Engine engine;
  GameObject& spinning = GameObject::Create().Add<Rotate>().Owner();
  spinning.tilt.x = 15;
  GameObject& rocking = GameObject::Create().Add<RotationCustom>().Owner();
  auto& surface = GameObject::Create().Add<ScrollingSurface>(Picture(), Vec2(4, 2));
  surface.Owner().Add<ScrollBackground>();

  engine.RunFor(0.9f);
  EXPECT_EQ(spinning.tilt.x, 15);
  // 90 degrees after 0.9 s fits a turn of 100 degrees a second, and the set tilt.x of 15 is left
  // alone.
  EXPECT_NEAR(spinning.tilt.y, 90, 2);
  EXPECT_NEAR(rocking.tilt.x, 20, 1.5);
  EXPECT_NEAR(surface.offset.x, 0.45, 0.01);
  engine.RunFor(0.3f);
  EXPECT_NEAR(rocking.tilt.x, 0, 1.5);
}

}  // namespace
}  // namespace brawlora
