// Shorthand for what is often done to an object: moving it by a tween, hiding it, finding a child.
#pragma once

#include <string_view>

#include "engine/scene/game_object.h"
#include "foundation/prelude.h"

namespace brawlora::Core::Util {

/// The moves act on the local position and call `done`, if given, on arrival.
namespace Action {

void MoveTo(GameObject& object, float x, float y, float seconds, Callback done = {});
void MoveToX(GameObject& object, float x, float seconds, Callback done = {});
void MoveToY(GameObject& object, float y, float seconds, Callback done = {});
void MoveBy(GameObject& object, float dx, float dy, float seconds, Callback done = {});
void MoveByX(GameObject& object, float dx, float seconds, Callback done = {});
void MoveByY(GameObject& object, float dy, float seconds, Callback done = {});
inline void Active(GameObject& object, bool active) { object.SetActive(active); }

}  // namespace Action

class HandlerObject : public Component {
 public:
  /// The first direct child of exactly that name, or null.
  GameObject* FindChildByName(std::string_view name) const;
};

}  // namespace brawlora::Core::Util
