/*
 * Checks how contacts between colliders are reported and how a rigid body moves, by counting what
 * Probe components hear. Place makes an object with one collider and a Probe, and the fixture puts
 * a 2 by 2 wall at the origin for every test. The tests place objects by hand, tick the engine and
 * then read the counts on either side of a contact.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/support/probe.h"

namespace engine {
namespace {

template <class Shape, class Size>
Probe& Place(Vec2 position, Size size) {
  GameObject& object = GameObject::Create();
  object.position = position;
  object.Add<Shape>(size);
  return object.Add<Probe>();
}

class PhysicsTest : public testing::Test {
 protected:
  Engine engine;
  Probe& wall = Place<BoxCollider>({0, 0}, Vec2(2, 2));
};

TEST_F(PhysicsTest, AContactIsReportedOnceFromItsBeginningToItsEnd) {
  Probe& ball = Place<CircleCollider>({3, 0}, 0.5f);
  Vec2 point{};
  ball.onEnter = [&](const Collision& collision) { point = collision.point; };
  engine.Tick();
  EXPECT_EQ(ball.entries, 0);
  // The mirrored scale still gives a radius of 0.5 * 4.1 = 2.05, so the ball's edge reaches x =
  // 0.95, just inside the wall's side at x = 1.
  ball.Owner().scale = {-4.1f, 4.1f};
  engine.RunFor(1);
  EXPECT_EQ(ball.entries + wall.entries, 2);
  EXPECT_LT(Distance(point, {1, 0}), 0.1f);

  auto& collider = *ball.Owner().Get<Collider>();
  // Off and on again before a tick still counts as an exit and a new entry, though nothing has
  // moved.
  collider.SetEnabled(false);
  collider.SetEnabled(true);
  engine.Tick();
  EXPECT_EQ(wall.exits, 1);
  EXPECT_EQ(wall.entries, 2) << "switched on anew, it strikes anew";
  ball.Owner().position.x = 9;
  engine.Tick();
  EXPECT_EQ(wall.exits, 2);

  // Set while the two are apart, so the next touch adds a trigger entry and leaves the collision
  // entries at 2.
  collider.isTrigger = true;
  ball.Owner().position.x = 0;
  engine.Tick();
  EXPECT_EQ(wall.triggerEntries, 1);
  EXPECT_EQ(wall.entries, 2);
}

TEST_F(PhysicsTest, AHookMayDestroyOrDisableAndTheOtherSideStillHears) {
  const Ref<Probe> doomed = Place<CircleCollider>({1, 0.9f}, 0.2f);
  doomed->onEnter = [&](const Collision&) { doomed->Owner().Destroy(); };
  Probe& hidden = Place<BoxCollider>({-1, 0}, Vec2(0.2f));
  hidden.onEnter = [&](const Collision&) { hidden.SetActive(false); };
  wall.Owner().Get<Collider>()->SetEnabled(false);
  wall.Owner().Get<Collider>()->SetEnabled(true);  // Now it is the second of each pair to hear.
  engine.RunFor(0.1f);
  EXPECT_FALSE(doomed);
  EXPECT_EQ(wall.entries, 2);
}

TEST_F(PhysicsTest, ABodyThatGameCodePlacesTouchesWhereItIsPut) {
  Probe& runner = Place<CircleCollider>({6, 0}, 0.5f);
  auto& body = runner.Owner().Add<RigidBody>();
  body.gravityScale = 0;
  body.velocity.x = 6;
  engine.Tick();
  // At 60 ticks a second a velocity of 6 adds 0.1 per tick, so 1.2 becomes 1.3 and the circle's
  // edge at 0.8 lies inside the wall.
  runner.Owner().position = {1.2f, 0};
  engine.Tick();
  EXPECT_EQ(runner.entries, 1);
  EXPECT_NEAR(runner.Owner().position.x, 1.3f, 1e-5) << "it moves on from where it was put";
  runner.Owner().SetWorldPosition({-9, 0});
  engine.Tick();
  EXPECT_EQ(runner.exits, 1);
  EXPECT_EQ(wall.exits, 1);
}

TEST_F(PhysicsTest, AFallingBodyComesToRestOnTheGroundAndPassesOtherThings) {
  wall.Owner().Add<Ground>();
  Place<BoxCollider>({0, 5}, Vec2(2, 0.5f));
  Probe& faller = Place<BoxCollider>({0, 9}, Vec2(1));
  auto& body = faller.Owner().Add<RigidBody>();
  body.gravityScale = 3;
  body.freezeX = true;
  body.velocity.x = 5;
  // This circle sits inside its parent's box; the counts below leave no room for a contact between
  // the two.
  faller.Owner().AddChild().Add<CircleCollider>(0.1f);
  engine.RunFor(3);
  // The ground's top is at y = 1 and half the box is 0.5, hence 1.5. freezeX holds x at 0 against
  // a velocity of 5.
  EXPECT_LT(Distance(faller.Owner().position, {0, 1.5f}), 0.01f);
  // The box at y = 5 is not Ground, so it is entered and left; the ground is entered and kept.
  EXPECT_EQ(faller.entries, 2);
  EXPECT_EQ(faller.exits, 1);
}

}  // namespace
}  // namespace engine
