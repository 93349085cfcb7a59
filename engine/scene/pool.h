// Objects made at run time from a recipe, either afresh or by reuse:
//
//   const ObjectTemplate bolt{"bolt", [](GameObject& object) {
//     object.Add<Sprite>(Picture("effects/bolt"), Vec2(1, 0.5f));
//     object.Add<CircleCollider>(0.25f);
//     object.Add<Projectile>();
//   }};
//   Pool::Spawn(bolt, hand.WorldPosition()).Get<Projectile>()->Throw(target);
#pragma once

#include <functional>
#include <string>

#include "engine/scene/game_object.h"

namespace engine {

struct ObjectTemplate {
  /// Unique: the pool tells templates apart by it.
  std::string name;
  /// Runs before any hook of the components that it adds.
  std::function<void(GameObject&)> build;

  GameObject& Instantiate(Vec2 position = {}, GameObject* parent = nullptr) const;
};

/// The pool empties when the scene changes.
namespace Pool {

/// A reused object gets its template's rotation, scale and opacity back, and `OnEnable`. All else is as it was left.
GameObject& Spawn(const ObjectTemplate& recipe, Vec2 position = {}, GameObject* parent = nullptr);

/// Deactivates the object, ends its tweens and offers it for reuse from the next tick on. One that is in the pool
/// already is left alone; one that the pool did not make is destroyed.
void Recycle(GameObject& object);
/// The same after a wait of game time, unless this life of the object has ended by then.
void Recycle(GameObject& object, float afterSeconds);

}  // namespace Pool

}  // namespace engine
