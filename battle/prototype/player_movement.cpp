/*
 * Turns a held key or flag into one step a frame and the pose that goes with it. `Update` passes
 * one direction to `Movement`, which asks the registered `StateManager` whether the fighter may
 * walk, checks the bound on that side and then calls `Step`. `Idle` puts the resting pose back.
 * The poses go out through the controller's animator facade, and without one the fighter still
 * moves.
 */
#include "battle/prototype/player_movement.h"

#include "battle/prototype/handle_animation.h"
#include "battle/prototype/player_controller.h"
#include "battle/prototype/state_manager.h"
#include "engine/input/input.h"

namespace brawlora::prototype {
namespace {

/// The values of "isMoveForward".
constexpr float kShowBack = 0, kShowForward = 1, kShowUp = 2, kShowDown = 3;

}  // namespace

void PlayerMovement::Start() {
  _trans = Owner();
  playerController = PlayerController::Instance();
  // Copied once, so a facade given to the controller after this is not picked up here.
  if (playerController) handleAnim = playerController->handleAnimation;
}

void PlayerMovement::Update() {
  if (Input::IsHeld(KeyCode::D) || isMoveR) {
    Movement(MoveType::Foward);
  } else if (Input::IsHeld(KeyCode::A) || isMoveL) {
    Movement(MoveType::Back);
  } else if (Input::IsHeld(KeyCode::W) || isMoveUp) {
    Movement(MoveType::Up);
  } else if (Input::IsHeld(KeyCode::S) || isMoveDown) {
    Movement(MoveType::Down);
  }
  // Letting go of one key shows rest even while another is held; the next frame's `Movement` sets
  // the walk again. Clearing a flag does not come here, so a caller that uses the flags must call
  // `Idle` itself.
  if (std::ranges::any_of(std::array{KeyCode::D, KeyCode::A, KeyCode::S, KeyCode::W}, Input::WasReleased)) Idle();
}

void PlayerMovement::Movement(MoveType moveType) {
  const StateManager* state = StateManager::Instance();
  // Leaves before any parameter is written, so an attack or a block keeps its pose.
  if (!state || !_trans || state->IsAttack() || state->IsBlock()) return;
  const float isLeft = playerController ? playerController->isLeft : 1;
  if (handleAnim) {
    handleAnim->SetParamMovement(1);
    handleAnim->SetParamIsIdleL(isLeft);
  }
  const auto show = [&](float pose) {
    if (handleAnim) handleAnim->SetParamMoveForward(pose);
  };
  const Vec2 at = _trans->position;
  switch (moveType) {
    case MoveType::Back:
      if (at.x <= -PlayerController::kArenaHalfWidth) return;
      Step({-1, 0});
      // Mirrored, it walks backwards to the right and forwards to the left.
      show(state->IsScalecheck() ? kShowForward : kShowBack);
      break;
    case MoveType::Foward:
      if (at.x >= PlayerController::kArenaHalfWidth) return;
      Step({1, 0});
      show(state->IsScalecheck() ? kShowBack : kShowForward);
      break;
    case MoveType::Up:
      if (at.y >= kCeiling) return;
      Step({0, 1});
      show(kShowUp);
      break;
    case MoveType::Down:
      // The floor is known by the ground flag, not by a height.
      if (state->IsOnGround()) return;
      Step({0, -1});
      show(kShowDown);
      break;
    case MoveType::None:
      show(kShowForward);
      break;
  }
}

void PlayerMovement::Step(Vec2 direction) const {
  // A tilted fighter walks along its tilt: at 30 degrees and speed 6, a sideways step covers about
  // 5.2 units a second along x and 3 along y.
  _trans->position += Rotated(direction, _trans->WorldRotation()) * (speed * Time::Delta());
}

void PlayerMovement::Idle() {
  const float isLeft = playerController ? playerController->isLeft : 1;
  if (!handleAnim) return;
  handleAnim->SetParamMovement(0);
  handleAnim->SetParamIsIdleL(isLeft);
  handleAnim->SetParamMoveForward(isLeft == 1 ? kShowForward : kShowBack);
}

}  // namespace brawlora::prototype
