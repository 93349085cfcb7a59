// Steps the keyboard fighter about: D forward (right), A back (left), W up, S down, the first of these that is held, or
// whichever of the held-direction flags a caller sets. It stands still while the fighter attacks or blocks.
#pragma once

#include "battle/fighters/fighter_behaviour.h"

namespace brawlora::prototype {

class HandleAnimation;
class PlayerController;

class PlayerMovement : public Component {
 public:
  /// The highest that it flies.
  static constexpr float kCeiling = 6;

  /// World units a second.
  float speed = 6;
  /// Taken at the first frame.
  Ref<GameObject> _trans;
  Ref<PlayerController> playerController;
  Ref<HandleAnimation> handleAnim;
  /// Held directions, for a caller without a keyboard.
  bool isMoveR = false, isMoveL = false, isMoveUp = false, isMoveDown = false;

  /// One frame's step that way.
  void Movement(MoveType moveType);
  /// Shows it at rest.
  void Idle();

 protected:
  void Start() override;

 private:
  void Update() override;
  /// Adds the step along the fighter's own axes, turned into the world's.
  void Step(Vec2 direction) const;
};

}  // namespace brawlora::prototype
