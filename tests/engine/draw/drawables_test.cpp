/*
 * Checks what shapes, outlines, scrolling surfaces, trails and particles draw, and how the camera
 * places it. The tests build objects in the 100 by 100 world of the Drawing fixture, let time run
 * where motion matters, then take a screenshot and probe single pixels. Units and pixels coincide
 * until a test moves the camera.
 */
#include "engine/draw/line.h"
#include "engine/draw/outline.h"
#include "engine/draw/particles.h"
#include "engine/time/time.h"
#include "tests/engine/draw/drawing_fixture.h"

namespace engine {
namespace {

Shape& AddSquare(GameObject& object, Color color) {
  return object.Add<Shape>([color](Painter& painter) { painter.FillRect({{-10, -10}, {10, 10}}, color); });
}

TEST_F(Drawing, LayersBeatTreeOrderAndOpacityIsInherited) {
  GameObject& parent = At({50, 50});
  Shape& red = AddSquare(parent.AddChild(), kPureRed);
  AddSquare(At({50, 50}), kPureBlue);
  EXPECT_EQ(Screenshot::Take().At({50, 50}), kPureBlue);
  red.layer = 1;
  parent.opacity = 0.5f;
  // Half red over the blue square: the parent's opacity reaches the child.
  EXPECT_NEAR(Screenshot::Take().At({50, 50}).r, 0.5f, 0.01f);
  red.SetEnabled(false);
  EXPECT_EQ(Screenshot::Take().At({50, 50}), kPureBlue);
}

TEST_F(Drawing, CameraMovesTheWorldAndParallaxLagsBehind) {
  AddSquare(At({50, 80}), kPureRed);
  GameObject& far = At({25, 0});
  far.Add<Parallax>(Vec2(0.5f));
  AddSquare(far.AddChild(), kPureBlue);
  camera.Owner().position.x += 40;
  const Screenshot shot = Screenshot::Take();
  EXPECT_EQ(shot.At({10, 80}), kPureRed);
  // Parallax adds half the camera's position, (45, 25), to (25, 0); less the camera's shift of 40,
  // that shows at (30, 25).
  EXPECT_EQ(shot.At({30, 25}), kPureBlue);

  camera.Owner().tilt.y = 45;
  // A turn of 45 degrees moves the centre from 90 by the camera's distance, 10.
  EXPECT_NEAR(camera.ScreenToWorld({50, 50}).x, 100, 0.01f);
  camera.fieldOfView = 90;
  EXPECT_NEAR(camera.VisibleRect().Size().y, 20, 0.01f);
}

TEST_F(Drawing, OutlineNeedsBothTheMarkAndTheSwitch) {
  auto& effect = camera.Owner().Add<OutlineEffect>();
  effect.color = kPureGreen;
  effect.width = 30;
  AddSquare(At({25, 50}), kPureRed).Owner().Add<Outlined>();
  AddSquare(At({75, 50}), kPureRed);
  const Screenshot shot = Screenshot::Take();
  EXPECT_EQ(shot.At({25, 50}), kPureRed);
  EXPECT_EQ(shot.At({36, 50}), kPureGreen);
  EXPECT_EQ(shot.At({86, 50}), kBlack);
  effect.SetEnabled(false);
  EXPECT_EQ(Screenshot::Take().At({36, 50}), kBlack);
}

TEST_F(Drawing, SurfaceRepeatsAndScrollsWithinItsRectangle) {
  At({50, 50}).Add<ScrollingSurface>(Flag(), Vec2(80, 40), Vec2(40)).offset.x = -0.5f;
  const Screenshot shot = Screenshot::Take();
  // Scrolled by half a tile of 40, the surface starts at x = 10 with the blue half, so blue covers
  // 10 to 30 and 50 to 70.
  for (const int x : {20, 60}) EXPECT_EQ(shot.At({x, 60}), kPureBlue);
  EXPECT_EQ(shot.At({80, 60}), kPureRed);
  EXPECT_EQ(shot.At({5, 60}), kBlack);
}

TEST_F(Drawing, TrailFollowsItsObjectAndFades) {
  GameObject& comet = At({0, 50});
  comet.Add<Trail>(10, 1, kPureRed);
  for (int i = 0; i < 8; ++i, engine.Tick()) comet.position.x += 10;
  EXPECT_GT(Screenshot::Take().At({45, 50}).r, 0.5f);
  engine.RunFor(1.1f);
  EXPECT_EQ(RedArea(Screenshot::Take()), 0);
}

TEST_F(Drawing, EmitterBurstsStreamsAndEnds) {
  auto& emitter = At({}).Add<ParticleEmitter>(ParticleSettings{.burst = 10, .rate = 30, .duration = 1, .life = 2});
  engine.RunFor(1.5f);
  // 10 at once and 30 over the one second of emission; with a life of 2, none has died at 1.5.
  EXPECT_NEAR(emitter.ParticleCount(), 40, 1);
  Time::SetScale(0);
  engine.RunFor(5);
  EXPECT_TRUE(emitter.IsPlaying());
  Time::SetScale(1);
  engine.RunFor(2);
  // The last particle is born at 1 and gone at 3, and 3.5 seconds of scaled time have passed.
  EXPECT_FALSE(emitter.IsPlaying());

  emitter.SetActive(false);
  emitter.SetActive(true);
  engine.Tick();
  EXPECT_EQ(emitter.ParticleCount(), 10);
}

TEST_F(Drawing, ParticlesStayInTheWorldAndComeToRestOnThePlane) {
  auto& emitter = At({30, 80}).Add<ParticleEmitter>(
      ParticleSettings{.burst = 1, .life = 9, .gravity = {0, -200}, .size = 10, .colors = {kPureRed}, .fadeOut = 0});
  emitter.collisionPlane = At({0, 20});
  engine.RunFor(0.5f);
  emitter.Owner().position.x = 70;
  // Half a second at 200 per second squared is a fall of 25, from 80 to 55.
  EXPECT_EQ(Screenshot::Take().At({30, 55}), kPureRed);
  engine.RunFor(3);
  // The centre rests half the size of 10 above the plane at 20.
  EXPECT_EQ(Screenshot::Take().At({30, 25}), kPureRed);
  emitter.settings.worldSpace = false;
  EXPECT_EQ(Screenshot::Take().At({70, 25}), kPureRed);
}

}  // namespace
}  // namespace engine
