/*
 * Holds what attack objects share apart from the hit rule: taking over the hit's values, restoring
 * the collider on reuse, simple tweens and aiming. A set-up stores the thrower and the values,
 * which stay on the object until a contact hands them to the receiver. `types` decides which
 * thrower reference counts.
 */
#include "battle/projectiles/base_skill.h"

#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/fighters/hero/char_controller.h"
#include "battle/match/game_manager.h"
#include "engine/physics/collider.h"
#include "foundation/core/utils.h"

namespace brawlora {

void BaseSkill::Store(const SkillHitParams& hit) {
  _damage = hit.damage;
  isDestroyWhenHit = hit.isDestroyWhenHit;
  timesDestroy = hit.timeDestroy;
  idEffHit = hit.idEffHit;
  timeDesEffHit = hit.timeDesEffHit;
  isShake = hit.isShake;
  timeShaking = hit.timeSharking;
  isMakeObjHitFalling = hit.isHitFalling;
  IsTurnOffColl = hit.isTurnOffColl;
}

void BaseSkill::Init(CharController& _char, const SkillHitParams& hit) {
  // Only this side's reference is replaced. A pooled object may still hold an enemy from an
  // earlier use, so a filled `enemyController` does not tell who threw it.
  charController = _char;
  Store(hit);
}

void BaseSkill::InitEnemy(EnemyController& _enemy, const SkillHitParams& hit) {
  enemyController = _enemy;
  Store(hit);
}

void BaseSkill::Awake() {
  // Has to be read before `OnEnable` first writes the value back. An object without a collider of
  // its own stores false, and `SetColliderOn` then does nothing.
  const Collider* collider = OwnCollider();
  templateCollider_ = collider && collider->IsEnabled();
}

void BaseSkill::OnEnable() {
  // The enemy switches off the collider of what hits it, and the next thrower from the pool may be the enemy itself,
  // whose set-up leaves the collider as it finds it.
  SetColliderOn(templateCollider_);
}

FighterBehaviour* BaseSkill::Thrower() const {
  if (types == TargetType::Player) return charController.Get();
  return enemyController.Get();
}

GameObject& BaseSkill::FighterObject(TargetType side) { return FighterBehaviour::InPlay(side).Owner(); }

Collider* BaseSkill::OwnCollider() const { return Owner().Get<Collider>(); }

void BaseSkill::SetColliderOn(bool on) const {
  if (Collider* collider = OwnCollider()) collider->SetEnabled(on);
}

void BaseSkill::DOScaleObject(float _value, float _time, float _delay) {
  Tween::Scale(Owner(), _value, _time).Delay(_delay).Ease(Ease::Linear);
}

void BaseSkill::DORotateObject(float _degrees, float _time) {
  Tween::Rotate(Owner(), _degrees, _time).Ease(Ease::Linear);
}

void BaseSkill::MoveToDir(Vec2 _dir, float _time, float _timeDelay) { Run(IEMoveToDir(_dir, _time, _timeDelay)); }

Routine BaseSkill::IEMoveToDir(Vec2 dir, float time, float timeDelay) {
  co_await Seconds(timeDelay);
  // `dir` is the place to arrive at, not a direction. Arrival calls a virtual method, so a
  // subclass can carry on from there.
  Tween::Move(Owner(), dir, time).Ease(Ease::Linear).OnComplete([this] { CompleteMoveToDir(); });
}

Vec2 AimPoint(const GameObject& target) {
  constexpr float kAboveChest = 0.5f;
  if (const auto* fighter = target.Get<FighterBehaviour>()) return fighter->Center() + Vec2(0, kAboveChest);
  return target.WorldPosition();
}

namespace {
constexpr float kUpToXAxis = 90;
}

void AimAt(GameObject& object, Vec2 from, Vec2 to) {
  // The helper measures its angle from straight up, while an object's front is its x axis. A
  // target right above gives 0 and so a rotation of 90.
  object.rotation = kUpToXAxis + Utils::GetAngleFromTwoPosition(from, to);
}

void AimAt(GameObject& object, const GameObject* target) {
  if (!target) {
    object.rotation = kUpToXAxis;
    return;
  }
  AimAt(object, object.WorldPosition(), AimPoint(*target));
}

}  // namespace brawlora
