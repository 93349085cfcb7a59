// The keyboard fighter's way to its animator: one setter for each parameter that it drives, under the parameter names
// of the prototype's state machine ("animation/prototype_states"). Without an animator every setter does nothing.
#pragma once

#include <string_view>

#include "engine/animation/animator.h"
#include "foundation/prelude.h"

namespace brawlora::prototype {

// Holds no fighter state: each call goes straight through to the animator, and the check for a
// missing one sits in the three methods that touch it. The names are public because
// PlayerController passes some of them to SetParamIsBool itself. They view string literals, so
// they stay valid for the whole run, and being const members they rule out assigning one
// HandleAnimation to another.
class HandleAnimation : public Component {
 public:
  // Tested on every call, so it may be assigned late; values sent before that are dropped and not
  // replayed.
  Ref<Animator> anim;

  // The parameters' names.
  const std::string_view isIdleL = "isLeft";
  // A float parameter in spite of its name: it must go through SetFloat, with 1 for standing and 0
  // for in the air.
  const std::string_view isOnGround = "isOnGround";
  const std::string_view isMoveForward = "isMoveForward";
  const std::string_view isMove = "isMove";
  const std::string_view Movement = "Movement";
  const std::string_view isHit = "isHit";
  const std::string_view isHitFalling = "isHitFalling";
  // PlayerController also writes this parameter through the literal "isStandUp", so a change of
  // the name has to be made in both places.
  const std::string_view isStandUp = "isStandUp";
  const std::string_view isAttack = "isAttack";
  // A count sent as a float: PlayerController converts its whole number of presses, so 3 arrives
  // as 3.0, and 0 once the attack's clock has run out.
  const std::string_view attackCount = "attackCount";
  const std::string_view isFinishCombo = "isFinishCombo";
  const std::string_view isBlock = "isBlock";
  const std::string_view isTransform = "isTransform";
  const std::string_view isDie = "isDie";
  const std::string_view isTeleport = "isTeleport";
  const std::string_view isSkill1 = "isSkill1";
  const std::string_view skill1Count = "skill1Count";
  const std::string_view isSkillPower = "isSkillPower";
  const std::string_view powerSkillCount = "powerSkillCount";
  const std::string_view isChargeSkill = "isChargeSkill";
  const std::string_view idMeleeAttack = "idMeleeAttack";
  // PlayerController feeds its attack flag into this parameter and not into `isAttack`.
  const std::string_view Attack1 = "Attack1";
  const std::string_view Attack2 = "Attack2";

  // Writes the parameter "isLeft", whose text differs from the field's name, and takes a float.
  void SetParamIsIdleL(float value) const { SetFloat(isIdleL, value); }
  void SetParamisOnGround(float value) const { SetFloat(isOnGround, value); }
  /// The same, for a caller that only tells whether the fighter stands.
  void UpdateAnimator(bool onGround) const { SetFloat(isOnGround, onGround ? 1.0f : 0.0f); }
  // The float setters pass their value on as it is, with no clamping, so the caller must keep it
  // in the range that the state machine expects.
  void SetParamMoveForward(float value) const { SetFloat(isMoveForward, value); }
  void SetParamMovement(float value) const { SetFloat(Movement, value); }
  // Each bool stands alone: raising one lowers no other, and it is not taken back here, so the
  // caller must send false as well.
  void SetParamIsHit(bool value) const { SetParamIsBool(isHit, value); }
  void SetParamIsHitFalling(bool value) const { SetParamIsBool(isHitFalling, value); }
  void SetParamIsStandUp(bool value) const { SetParamIsBool(isStandUp, value); }
  void SetParamIsAttack(bool value) const { SetParamIsBool(isAttack, value); }
  void SetParamAttackCount(float value) const { SetFloat(attackCount, value); }
  void SetParamIsFinishCombo(bool value) const { SetParamIsBool(isFinishCombo, value); }
  void SetParamIsBlock(bool value) const { SetParamIsBool(isBlock, value); }
  void SetParamIsTransform(bool value) const { SetParamIsBool(isTransform, value); }
  void SetParamIsDie(bool value) const { SetParamIsBool(isDie, value); }
  void SetParamIsTeleport(bool value) const { SetParamIsBool(isTeleport, value); }
  void SetParamIsSkill1(bool value) const { SetParamIsBool(isSkill1, value); }
  void SetParamSkill1Count(float value) const { SetFloat(skill1Count, value); }
  void SetParamIsSkillPower(bool value) const { SetParamIsBool(isSkillPower, value); }
  void SetParamPowerSkillCount(float value) const { SetFloat(powerSkillCount, value); }
  void SetParamIsChargeSkill(bool value) const { SetParamIsBool(isChargeSkill, value); }
  void SetParamIdMeleeAttack(float value) const { SetFloat(idMeleeAttack, value); }
  void SetParamAttack1(bool value) const { SetParamIsBool(Attack1, value); }
  void SetParamAttack2(bool value) const { SetParamIsBool(Attack2, value); }

  /// Any bool parameter, by name.
  void SetParamIsBool(std::string_view name, bool value) const {
    if (anim) anim->SetBool(name, value);
  }
  /// Fires the trigger "Damage".
  void SetParamDamage() const {
    // The trigger's name is written out here and has no field among the names above.
    if (anim) anim->SetTrigger("Damage");
  }

 private:
  // Private, unlike SetParamIsBool, so float parameters can be written from outside through the
  // named setters alone.
  void SetFloat(std::string_view name, float value) const {
    if (anim) anim->SetFloat(name, value);
  }
};

}  // namespace brawlora::prototype
