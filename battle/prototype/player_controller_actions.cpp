// The keyboard fighter's public calls: skill 1, the teleport, the transformation, the power skill, tilting and hits.
#include "battle/fighters/effects/teleport_flash.h"
#include "battle/prototype/handle_animation.h"
#include "battle/prototype/player_controller.h"
#include "battle/prototype/state_manager.h"
#include "engine/time/tween.h"
#include "foundation/core/utils.h"

namespace brawlora::prototype {
namespace {

/// A teleport: gone, then back in sight before it ends.
constexpr float kVanishSeconds = 0.15f, kArrivalSeconds = 0.2f;
constexpr Color kTeleportFlashColor = Color::Hex(0x7FD8FF);
/// How far and how fast a light hit and a knock-down push the fighter.
constexpr float kHitPush = 0.25f, kHitPushSeconds = 0.1f;
constexpr float kFallPush = 2, kFallPushSeconds = 0.4f;

}  // namespace

void PlayerController::OnSkill1() {
  const Ref<GameObject>& hand = isLeft == 1 ? effHandL : effHandR;
  if (objSkill1Eff.build) objSkill1Eff.Instantiate(hand ? hand->WorldPosition() : Owner().WorldPosition());
  GetAngleWithEnemy(true);
}

void PlayerController::GetAngleWithEnemy(bool isCheck) {
  float degrees = 0;
  if (isCheck && target) {
    // Turning by 90 plus the bearing points the x axis at the target; past a quarter turn either way the mirrored
    // figure does the rest, so the tilt folds back.
    const float aim = 90 + Utils::GetAngleFromTwoPosition(&Owner(), target.Get());
    degrees = std::abs(aim) > 90 ? 180 - std::abs(aim) : aim;
  }
  Owner().rotation = degrees;
}

void PlayerController::OnTeleport() {
  if (!stateManager || stateManager->IsTeleport()) return;
  if (skeletonColor) skeletonColor->color = kClear;
  if (handleAnimation) handleAnimation->SetParamIsTeleport(true);
  stateManager->IsTeleport(true);
  ShowTeleportFlash(Owner().WorldPosition() + kChest, kTeleportFlashColor);
  Run(Teleport());
}

Routine PlayerController::Teleport() {
  co_await Seconds(kVanishSeconds);
  if (target) {
    const Vec2 there = target->WorldPosition();
    const bool mirrored = stateManager && stateManager->IsScalecheck();
    Owner().SetWorldPosition({there.x + (mirrored ? -kTeleportGap : kTeleportGap), there.y});
  }
  // The figure comes back in sight in either presentation; left transparent, it would stay unseen for good.
  if (skeletonColor) skeletonColor->color = kWhite;
  ShowTeleportFlash(Owner().WorldPosition() + kChest, kTeleportFlashColor);
  co_await Seconds(kArrivalSeconds);
  if (stateManager) stateManager->IsTeleport(false);
  if (handleAnimation) handleAnimation->SetParamIsTeleport(false);
}

void PlayerController::OnTransform() {
  if (stateManager) stateManager->IsTransform(true);
}

void PlayerController::OnSkillSpecial1(int id) {
  powerSkillCount = float(id);
  if (handleAnimation) handleAnimation->SetParamPowerSkillCount(powerSkillCount);
  if (stateManager) stateManager->IsChargeSkill(true);
}

void PlayerController::OnHit() {
  if (handleAnimation) handleAnimation->SetParamDamage();
  if (stateManager) stateManager->IsHit(true);
  PushBack(kHitPush, kHitPushSeconds);
}

void PlayerController::OnHitFalling() {
  if (handleAnimation) {
    handleAnimation->SetParamIsHitFalling(true);
    handleAnimation->SetParamDamage();
  }
  if (stateManager) stateManager->IsFalling(true);
  PushBack(kFallPush, kFallPushSeconds);
}

void PlayerController::PushBack(float distance, float seconds) {
  // A new push takes over from one under way, which would otherwise fight it for the same x.
  push_.Kill();
  push_ = Tween::MoveX(Owner(), std::max(Owner().position.x - distance, -kArenaHalfWidth), seconds).Ease(Ease::Linear);
}

}  // namespace brawlora::prototype
