/*
 * Starts position tweens and hands their completion to the caller's callback. The relative moves
 * work out a destination and pass it to the absolute ones.
 */
#include "foundation/core/action.h"

#include "engine/time/tween.h"

namespace brawlora::Core::Util {

namespace Action {

void MoveTo(GameObject& object, float x, float y, float seconds, Callback done) {
  Tween::Move(object, {x, y}, seconds).OnComplete(std::move(done));
}

void MoveToX(GameObject& object, float x, float seconds, Callback done) {
  Tween::MoveX(object, x, seconds).OnComplete(std::move(done));
}

void MoveToY(GameObject& object, float y, float seconds, Callback done) {
  Tween::MoveY(object, y, seconds).OnComplete(std::move(done));
}

void MoveBy(GameObject& object, float dx, float dy, float seconds, Callback done) {
  // The target is fixed at the call: from x = 10, a `dx` of 5 heads for 15. If an earlier move is
  // still under way, the offset counts from wherever the object is then, not from that move's end.
  MoveTo(object, object.position.x + dx, object.position.y + dy, seconds, std::move(done));
}

void MoveByX(GameObject& object, float dx, float seconds, Callback done) {
  MoveToX(object, object.position.x + dx, seconds, std::move(done));
}

void MoveByY(GameObject& object, float dy, float seconds, Callback done) {
  MoveToY(object, object.position.y + dy, seconds, std::move(done));
}

}  // namespace Action

GameObject* HandlerObject::FindChildByName(std::string_view name) const {
  for (GameObject* child : Owner().Children()) {
    if (child->name == name) return child;
  }
  return nullptr;
}

}  // namespace brawlora::Core::Util
