// Shapes that report contacts. Game code moves things by setting their position; physics tells it what touches what.
//
// Each collider follows its own object, scale included. When two begin or cease to touch, the components of both
// objects hear of it, once, in the physics step of the next tick. A collider that is switched off ceases to touch; one
// that is destroyed goes without a word. Hooks may move, disable or destroy anything. Colliders on one object, or under
// one rigid body, never meet. Physics stands still while the time scale is 0.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Collider : public Component {
 public:
  /// The shape's centre in its object's space.
  Vec2 offset{};
  /// A trigger holds nothing up, and its contacts go to the trigger hooks.
  bool isTrigger = false;

 protected:
  void OnEnable() override;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec2 boxSize, Vec2 center = {}) : size(boxSize) { offset = center; }
  Vec2 size;
};

class CircleCollider : public Collider {
 public:
  explicit CircleCollider(float circleRadius, Vec2 center = {}) : radius(circleRadius) { offset = center; }
  float radius;
};

/// What a contact hook is told. It is valid during the call only.
struct Collision {
  /// The hearer's own collider.
  Collider& own;
  /// The other collider and the object that carries it.
  Collider& collider;
  GameObject& other;
  /// Where they touch, in the world.
  Vec2 point;
};

/// Moves its object by velocity and gravity, on game time. Solid colliders marked as `Ground` stop it; it passes
/// through all others, which only report.
class RigidBody : public Component {
 public:
  static constexpr float kGravity = -9.81f;

  Vec2 velocity{};
  /// Degrees a second.
  float angularVelocity = 0;
  float gravityScale = 1;
  bool freezeX = false;
  bool freezeY = false;
  bool freezeRotation = false;

 protected:
  void OnEnable() override;
};

/// Marks the colliders of its object as something that falling bodies land on. A body that sinks into it while it is
/// falling is put back on top; one that game code places inside it, and that does not fall, is left there.
class Ground : public Component {};

}  // namespace engine
