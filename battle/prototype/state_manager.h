// The keyboard fighter's state flags. The fighter's controller and movement read and write them here rather than on
// themselves, so that the animator's callbacks and any test bench can reach them through the one registered instance.
// Nothing in the prototype raises `IsAttack`, `IsSkill1`, `IsBlock` or `IsDie`: whoever drives it does.
#pragma once

#include "foundation/core/singleton.h"

namespace brawlora::prototype {

class HandleDameColliders;
class PlayerController;

class StateManager : public Core::Singleton<StateManager> {
 public:
  Ref<HandleDameColliders> handleColliders;
  Ref<PlayerController> playerController;

  bool IsOnGround() const { return isOnGround; }
  void IsOnGround(bool on) { isOnGround = on; }
  bool IsSkill1() const { return isSkill1; }
  void IsSkill1(bool on) { isSkill1 = on; }
  bool IsHit() const { return isHit; }
  void IsHit(bool on) { isHit = on; }
  bool IsMove() const { return isMove; }
  void IsMove(bool on) { isMove = on; }
  bool IsFalling() const { return isFalling; }
  void IsFalling(bool on) { isFalling = on; }
  bool IsStandUp() const { return isStandUp; }
  void IsStandUp(bool on) { isStandUp = on; }
  bool IsAttack() const { return isAttack; }
  void IsAttack(bool on) { isAttack = on; }
  bool IsChargeSkill() const { return isChargeSkill; }
  void IsChargeSkill(bool on) { isChargeSkill = on; }
  bool IsPowerSkill() const { return isPowerSkill; }
  void IsPowerSkill(bool on) { isPowerSkill = on; }
  bool IsTransform() const { return isTransform; }
  void IsTransform(bool on) { isTransform = on; }
  bool IsTeleport() const { return isTeleport; }
  void IsTeleport(bool on) { isTeleport = on; }
  bool IsDie() const { return isDie; }
  void IsDie(bool on) { isDie = on; }
  bool IsBlock() const { return isBlock; }
  void IsBlock(bool on) { isBlock = on; }
  /// The fighter stands right of its target, and so is mirrored.
  bool IsScalecheck() const { return isScalecheck; }
  void IsScalecheck(bool on) { isScalecheck = on; }

 private:
  bool isOnGround = true;
  bool isSkill1 = false, isHit = false, isMove = false, isFalling = false, isStandUp = false, isAttack = false;
  bool isChargeSkill = false, isPowerSkill = false, isTransform = false, isTeleport = false, isDie = false;
  bool isBlock = false, isScalecheck = false;
};

}  // namespace brawlora::prototype
