/*
 * Drives the battle camera in two settings. The first fixture builds a bare scene of one camera
 * and two empty targets, moves the targets and lets the engine run on until the view has come to
 * rest. The second plays real matches on each screen size and compares the fight buttons with the
 * fighters' bodies in pixels. The results are read from the camera's own state, such as its field
 * of view, position and tilt.
 */
#include <gtest/gtest.h>

#include "battle/camera/camera_controller.h"
#include "battle/controls/button_skill_canvas.h"
#include "battle/controls/input_button.h"
#include "engine/draw/camera.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "tests/battle/match_fixture.h"
#include "tests/support/screen_check.h"

namespace brawlora {
namespace {

class BattleCamera : public testing::Test {
 protected:
  BattleCamera() {
    camera.target1 = GameObject::Create();
    camera.target2 = GameObject::Create();
  }

  void Settle(Vec2 hero, Vec2 enemy) {
    camera.target1->position = hero;
    camera.target2->position = enemy;
    run.RunFor(6);
  }

  // Members are initialised in this order, so the engine is built before the next two create
  // objects, and the constructor's body can then use the controller.
  Engine run;
  Camera& eye = GameObject::Create().Add<Camera>();
  CameraController& camera = eye.Owner().Add<CameraController>();
};

TEST_F(BattleCamera, NearFightersAreFramedCloselyAndOnlyFarOnesWithinTheLimits) {
  // The fighters are 4.8 apart, so the view stays narrow and centres on their midpoint, (12 +
  // 16.8) / 2 = 14.4.
  Settle({12, -4.4f}, {16.8f, -4.4f});
  EXPECT_NEAR(camera.fieldOfView, 45, 0.1);
  EXPECT_LT(Distance(eye.Owner().position, Vec2(14.4f, -4.4f) + camera.offset), 0.01f);

  // A gap of 5.8 is enough for the wide view. The midpoint would be 13.9, but the camera stops at
  // its right limit and at height 0.
  Settle({11, -4.4f}, {16.8f, -4.4f});
  EXPECT_NEAR(camera.fieldOfView, 60, 0.1);
  EXPECT_LT(Distance(eye.Owner().position, {camera.maxXRight, 0}), 0.01f);

  // With both targets flagged, the close-up settles on the first one, at x 11.
  camera.isZoomIn = camera.isShowTarget1 = camera.isShowTarget2 = true;
  run.RunFor(6);
  EXPECT_NEAR(eye.fieldOfView, 30, 0.1);
  EXPECT_NEAR(eye.Owner().position.x, 11, 0.01);
}

TEST_F(BattleCamera, BothFightersStayInThePictureOfANarrowScreen) {
  run.SetScreenSize({1024, 768});
  Settle({-9, 6}, {9, -4.4f});
  // The corners leave 0.8 beside each fighter and 2.7 above the feet of the higher one.
  EXPECT_TRUE(eye.VisibleRect().Contains({-9.8f, 8.7f}));
  EXPECT_TRUE(eye.VisibleRect().Contains({9.8f, -4.4f}));
}

TEST_F(BattleCamera, EveryShakeEndsAndTheFollowResumes) {
  for (const float duration : {1.5f, 0.5f}) {
    camera.shakeDuration = duration;
    camera.ShakeCamera();
    // This shake starts while the first is still running. The tilt must show at once, before the
    // engine runs again, and be gone after the wait, which outlasts both.
    camera.ShakeCamera(0.3f, 0.5f, true);
    EXPECT_NE(eye.Owner().tilt, Vec2());
    // The duration doubles as the place to follow to, so the second pass has to move the camera
    // again, from 1.5 to 0.5.
    Settle({duration, 0}, {duration, 0});
    EXPECT_EQ(eye.Owner().tilt, Vec2());
    EXPECT_NEAR(eye.Owner().position.x, duration, 0.01);
  }
}

/// A fight on a screen of the parameter's size.
class CameraOnEachScreen : public MatchTest, public testing::WithParamInterface<Vec2> {
 protected:
  CameraOnEachScreen() { options.engine.screenSize = GetParam(); }

  /// The fight buttons that a finger can reach, each over the fighter whose trunk or head it hides.
  static std::vector<std::string> ButtonsOverAFighter() {
    std::vector<std::string> hiding;
    const Affine toScreen = Camera::MainView().WorldToScreen();
    for (const InputButton* input : Match().btnSkillCanvas->Owner().GetAllInChildren<InputButton>()) {
      if (!input->Owner().IsActiveInScene()) continue;
      const Affine toPixels = input->Owner().GetInParents<Canvas>()->ToPixels();
      const Rect button = toPixels.Bounds(Widget::Of(input->Owner()).WorldRect());
      const Vec2 center = button.Center();
      for (const FighterBehaviour* fighter : std::initializer_list<const FighterBehaviour*>{&Hero(), &Enemy()}) {
        // Trunk and head, about the feet.
        const Rect body =
            (toScreen * Affine::Of(fighter->Owner().WorldPosition())).Bounds({{-0.3f, 0.5f}, {0.3f, 2.5f}});
        // The point of the body closest to the button, which counts as a circle as wide as its
        // rectangle. With a centre at x 100, a width of 80 and a body whose left edge is at 130 on
        // the same height, the distance is 30, less than 40, so the button hides the fighter.
        const Vec2 nearest{std::clamp(center.x, body.min.x, body.max.x), std::clamp(center.y, body.min.y, body.max.y)};
        if (Length(center - nearest) < button.Size().x / 2) {
          hiding.push_back(fmt::format("the button at {:.0f},{:.0f} over the {}", center.x, center.y,
                                       fighter->IsHero() ? "hero" : "enemy"));
        }
      }
    }
    return hiding;
  }
};

// Firing ends a power skill's close-up of its caster, while the opponent stands far off, on the side of the fight
// buttons, and is then thrown farther back. Half a second on, both have come out from behind the buttons, and stay out.
TEST_P(CameraOnEachScreen, SoonAfterAPowerSkillsCloseUpNoFightButtonHidesAFighter) {
  for (const std::string button : {"power1", "power2"}) {
    SCOPED_TRACE(button);
    Begin("training hero=0 enemy=7 arena=0");
    Hero().Ki = Hero().MaxKi;
    Play("tap " + button);
    CameraController& camera = *Match().cameraController;
    // Waiting for the close-up to begin comes first, since the flag is also false before it starts
    // and the next wait would end at once.
    ASSERT_TRUE(Game().WaitUntil([&] { return camera.isZoomIn; }, 5));
    ASSERT_TRUE(Game().WaitUntil([&] { return !camera.isZoomIn; }, 5));
    Play("wait 0.5");
    for (int look = 0; look < 25; ++look) {
      EXPECT_EQ(ButtonsOverAFighter(), std::vector<std::string>()) << "at " << 0.5 + 0.1 * look << " s";
      Play("wait 0.1");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(CommonSizes, CameraOnEachScreen, testing::ValuesIn(kEverySize), ScreenSizeName);

}  // namespace
}  // namespace brawlora
