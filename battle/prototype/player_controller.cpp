// The keyboard fighter's first frame, its per-frame clocks and its contact with the ground.
#include "battle/prototype/player_controller.h"

#include "battle/fighters/effects/teleport_flash.h"
#include "battle/fighters/health.h"
#include "battle/match/game_manager.h"
#include "battle/prototype/handle_animation.h"
#include "battle/prototype/state_manager.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "foundation/core/utils.h"

namespace brawlora::prototype {
namespace {

constexpr Color kTransformFlashColor = Color::Hex(0xFFD45A);

}  // namespace

void PlayerController::Start() {
  // Both names refer to the one skeleton found among the children, so a change made through either
  // shows in the other.
  skeletonAnimator = skeletonColor = Owner().GetInChildren<Skeleton>();
  // A target assigned beforehand is kept. If none is found here either, FaceTarget does nothing.
  if (!target) {
    if (const GameManager* game = GameManager::Instance()) target = game->objTarget2;
  }
  if (!stateManager) stateManager = StateManager::Instance();
}

void PlayerController::Update() {
  // Without its flags there is nothing that it could do.
  if (!stateManager) return;
  FaceTarget();
  // Runs before the clocks, so a flag that they lower later in this frame reaches the animator on
  // the next one.
  SyncAnimator();
  StateManager& state = *stateManager;
  const float delta = Time::Delta();

  if (state.IsFalling()) {
    hitfallingTimer += delta;
    if (hitfallingTimer > timeHitFallingRate) {
      // Standing up is raised before falling is lowered, and the block below sees it in this same
      // frame, so its clock already receives this frame's delta.
      state.IsStandUp(true);
      hitfallingTimer = 0;
      state.IsFalling(false);
    }
  }
  if (state.IsStandUp()) {
    standUpTimer += delta;
    if (standUpTimer > timeHitStandUpRate) {
      standUpTimer = 0;
      state.IsStandUp(false);
    }
  }

  if (Input::WasPressed(KeyCode::H)) OnHitFalling();
  if (Input::WasPressed(KeyCode::J)) OnHit();
  RunTimers();
}

void PlayerController::FaceTarget() const {
  if (!target) return;
  const bool rightOfTarget = Owner().WorldPosition().x > target->WorldPosition().x;
  stateManager->IsScalecheck(rightOfTarget);
  // Replaces the whole scale every frame while there is a target, so any other size given to the
  // fighter is lost. At x 3 with the target at x 1 the fighter is mirrored to -1; at equal x it
  // stays at 1.
  Owner().scale = {rightOfTarget ? -1.0f : 1.0f, 1};
}

void PlayerController::SyncAnimator() const {
  if (!handleAnimation) return;
  const HandleAnimation& anim = *handleAnimation;
  const StateManager& state = *stateManager;
  anim.SetParamIsBool("isStandUp", state.IsStandUp());
  anim.SetParamIsBool(anim.Attack1, state.IsAttack());
  anim.SetParamAttackCount(float(timePressed));
  anim.SetParamIsBool(anim.isSkill1, state.IsSkill1());
  anim.SetParamIsBool(anim.isBlock, state.IsBlock());
  anim.SetParamIsBool(anim.isTransform, state.IsTransform());
  anim.SetParamIsBool(anim.isHit, state.IsHit());
  anim.SetParamIsBool(anim.isChargeSkill, state.IsChargeSkill());
  anim.SetParamIsBool(anim.isSkillPower, state.IsPowerSkill());
  anim.SetParamIsBool(anim.isDie, state.IsDie());
}

// Each state's clock runs only while its flag is up, and ends by clearing both flag and clock, so
// that the next use starts from 0. The limit must be passed, not just met: with a rate of 0.5 and
// steps of 0.2 s, an attack ends on the third frame, at 0.6. Code that lowers a flag elsewhere
// leaves the clock where it stood unless it resets that too.
void PlayerController::RunTimers() {
  StateManager& state = *stateManager;
  const float delta = Time::Delta();

  if (state.IsAttack()) {
    attackMeleeTimer += delta;
    if (attackMeleeTimer > attackRate) {
      attackMeleeTimer = 0;
      state.IsAttack(false);
      // Clears the press count along with the attack, so the next attack counts from 0 again.
      timePressed = 0;
    }
  }

  if (state.IsSkill1()) {
    // The glows are switched on again in each frame of the skill and off in the frame that ends
    // it, so nothing else has to show them when the skill begins.
    for (const Ref<GameObject>& glow : {effHandL, effHandR}) Utils::SetActiveObject(glow, true);
    atkSkill1Timer += delta;
    if (atkSkill1Timer > atkSkill1Rate) {
      for (const Ref<GameObject>& glow : {effHandL, effHandR}) Utils::SetActiveObject(glow, false);
      atkSkill1Timer = 0;
      state.IsSkill1(false);
    }
  }

  // The charge hands over to the release in the same frame, whose clock then starts from 0.
  if (state.IsChargeSkill()) {
    powerSkill1Timer += delta;
    if (powerSkill1Timer > kChargeSeconds) {
      state.IsPowerSkill(true);
      // Charge and release share this clock. Without the reset the release would begin with the
      // charge's time already on it and end too soon; with it, a frame of 0.02 s leaves the
      // release at 0.02.
      powerSkill1Timer = 0;
      state.IsChargeSkill(false);
    }
  }
  if (state.IsPowerSkill()) {
    powerSkill1Timer += delta;
    if (powerSkill1Timer > kReleaseSeconds) {
      state.IsPowerSkill(false);
      powerSkill1Timer = 0;
    }
  }

  if (state.IsHit()) {
    hitNormalTimer += delta;
    if (hitNormalTimer > hittimeRate) {
      state.IsHit(false);
      hitNormalTimer = 0;
    }
  }

  if (state.IsTransform()) {
    transformTimer += delta;
    if (transformTimer > transformRate) {
      transformTimer = 0;
      state.IsTransform(false);
      // The skin changes when the clock runs out, not when the transformation begins. Without a
      // skeleton the flash still shows.
      if (skeletonAnimator) skeletonAnimator->SetSkin(kTransformedSkin);
      ShowTransformFlash(Owner().WorldPosition() + kChest, kTransformFlashColor);
    }
  }
}

void PlayerController::OnTriggerEnter(const Collision& collision) {
  if (collision.other.tag == Tag::kGround) SetOnGround(true);
}

void PlayerController::OnTriggerExit(const Collision& collision) {
  if (collision.other.tag == Tag::kGround) SetOnGround(false);
}

void PlayerController::SetOnGround(bool onGround) {
  // The flag and the animator are checked apart, so a contact that comes while `stateManager` is
  // empty still reaches the animator.
  if (stateManager) stateManager->IsOnGround(onGround);
  fatorOnGroud = onGround ? 1.0f : 0.0f;
  if (handleAnimation) handleAnimation->SetParamisOnGround(fatorOnGroud);
}

}  // namespace brawlora::prototype
