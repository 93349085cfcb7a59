#include <gtest/gtest.h>

#include "battle/camera/camera_controller.h"
#include "engine/draw/camera.h"
#include "engine/engine.h"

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

  Engine run;
  Camera& eye = GameObject::Create().Add<Camera>();
  CameraController& camera = eye.Owner().Add<CameraController>();
};

TEST_F(BattleCamera, NearFightersAreFramedCloselyAndOnlyFarOnesWithinTheLimits) {
  Settle({12, -4.4f}, {16.8f, -4.4f});
  EXPECT_NEAR(camera.fieldOfView, 45, 0.1);
  EXPECT_LT(Distance(eye.Owner().position, Vec2(14.4f, -4.4f) + camera.offset), 0.01f);

  Settle({11, -4.4f}, {16.8f, -4.4f});
  EXPECT_NEAR(camera.fieldOfView, 60, 0.1);
  EXPECT_LT(Distance(eye.Owner().position, {camera.maxXRight, 0}), 0.01f);

  camera.isZoomIn = camera.isShowTarget1 = camera.isShowTarget2 = true;
  run.RunFor(6);
  EXPECT_NEAR(eye.fieldOfView, 30, 0.1);
  EXPECT_NEAR(eye.Owner().position.x, 11, 0.01);
}

TEST_F(BattleCamera, BothFightersStayInThePictureOfANarrowScreen) {
  run.SetScreenSize({1024, 768});
  Settle({-9, 6}, {9, -4.4f});
  EXPECT_TRUE(eye.VisibleRect().Contains({-9.8f, 8.7f}));
  EXPECT_TRUE(eye.VisibleRect().Contains({9.8f, -4.4f}));
}

TEST_F(BattleCamera, EveryShakeEndsAndTheFollowResumes) {
  for (const float duration : {1.5f, 0.5f}) {
    camera.shakeDuration = duration;
    camera.ShakeCamera();
    camera.ShakeCamera(0.3f, 0.5f, true);
    EXPECT_NE(eye.Owner().tilt, Vec2());
    Settle({duration, 0}, {duration, 0});
    EXPECT_EQ(eye.Owner().tilt, Vec2());
    EXPECT_NEAR(eye.Owner().position.x, duration, 0.01);
  }
}

}  // namespace
}  // namespace brawlora
