// The inspection looks at every control at once through a still picture of the touch targets, where the router walks
// the canvases for each point. On the game's own screens, with their lists, popups, animations and a fight, the two
// must find the same widget at every point and the same point on every control.
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "engine/ui/touch_router.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

struct Screens {
  const char* name;
  const char* script;
};

const Screens kScreens[] = {
    {"MenuAndItsPopups", "until FormMenu 15\nwait 1.5"},
    {"ScrolledHeroList", "until FormMenu 15\nwait 1.5\nopen FormHero\nwait 1\ndrag FormHero/scroll 0 -300\nwait 0.2"},
    {"PackListOverTheMenu", "until FormMenu 15\nwait 1.5\nopen FormSelectPack\nwait 0.5"},
    {"StoryStrip", "until FormMenu 15\nwait 1.5\nopen FormStory\nwait 0.6"},
    {"TurningWheel",
     "until FormMenu 15\nwait 1.5\nopen FormLuckyWheel\nwait 0.5\ntap FormLuckyWheel/StartSpinning\nwait 0.5"},
    {"Fight", "until FormMenu 15\nwait 1.5\nbattle story\nuntil melee 20\nfight 1"},
};

class TouchTargetsAgree : public PlayTest, public testing::WithParamInterface<Screens> {
 protected:
  /// A returning player, whose game opens on the menu.
  TouchTargetsAgree() {
    options.set = {"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1", "levelStoryMax_=int:30"};
  }
};

TEST_P(TouchTargetsAgree, WithTheRouterAtEveryPointAndOnEveryControl) {
  constexpr int kStep = 9;
  Play(GetParam().script);
  const std::vector<Inspection::ControlInfo> controls = Inspection::Controls();
  const TouchTargets targets;
  int tappable = 0;
  for (const Inspection::ControlInfo& info : controls) {
    const auto point = TouchRouter::PointOn(*info.control);
    EXPECT_EQ(TouchRouter::PointOn(*info.control, &targets), point) << info.name;
    tappable += point.has_value();
  }
  EXPECT_GT(tappable, 0);
  const Vec2 screen = Engine::Current().ScreenSize();
  for (int x = 0; x < int(screen.x); x += kStep) {
    for (int y = 0; y < int(screen.y); y += kStep) {
      const Vec2 pixel{static_cast<float>(x), static_cast<float>(y)};
      ASSERT_EQ(targets.At(pixel), TouchRouter::WidgetAt(pixel)) << x << ", " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, TouchTargetsAgree, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Screens>& info) { return info.param.name; });

}  // namespace
}  // namespace brawlora
