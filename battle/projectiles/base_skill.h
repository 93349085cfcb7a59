// The base of every attack object that a skill throws: ball, beam, blade, orb or bare hit box. It remembers who threw
// it, the side it is on, its damage and the hit that it deals, and it holds the one rule by which such an object hurts
// a fighter: on touching the opposing fighter's body it counts the hit for the duel modes and hands it to that
// fighter's `IHealth::TakeDamage`. The receiver shows the hit effect, shakes the camera and returns the object to the
// pool when asked.
//
// Call order for every thrower: take or spawn the object, place it, `Init` or `InitEnemy`, and later `Action`. A pooled
// object keeps the values of its last use until its next set-up, but it always comes back with its template's
// collider switched on or off as the template has it.
#pragma once

#include "battle/fighters/health.h"
#include "engine/time/tween.h"
#include "foundation/data/enums.h"

namespace engine {
class Collider;
}

namespace brawlora {

class CharController;
class EnemyController;
class FighterBehaviour;

namespace Tag {
inline constexpr char kHeroBlast[] = "collSkill_Spam";
inline constexpr char kEnemyBlast[] = "collSkill_Spam_Enemy";
inline constexpr char kHeroPower1[] = "collSkill_Power1";
inline constexpr char kHeroPower2[] = "collSkill_Power2";
inline constexpr char kEnemyPower1[] = "collSkill_Power1_Enemy";
inline constexpr char kEnemyPower2[] = "collSkill_Power2_Enemy";
}  // namespace Tag

/// What the throwing skill decides about the hit. The damage is already multiplied by the skill's factor.
struct SkillHitParams {
  float damage = 0;
  /// The receiver returns the object to the pool `timeDestroy` seconds after the hit.
  bool isDestroyWhenHit = false;
  float timeDestroy = 0;
  /// The entry of `GameManager::lstEffHit`, and how long it lives.
  int idEffHit = 0;
  float timeDesEffHit = 0;
  /// The camera shakes for 0.3 s with this strength.
  bool isShake = false;
  float timeSharking = 0;
  /// A knock-down instead of a light hit.
  bool isHitFalling = false;
  /// Kept, but the hit always asks for the collider to be switched off.
  bool isTurnOffColl = false;
};

/// The objects of the two skills whose target can be asked for.
class ISkill {
 public:
  virtual TargetType CheckTarget() const = 0;

 protected:
  ~ISkill() = default;
};

class BaseSkill : public Component {
 public:
  /// The thrower: the hero after `Init`, the enemy after `InitEnemy`.
  Ref<CharController> charController;
  Ref<EnemyController> enemyController;
  /// The thrower's side. Each subclass's set-up sets it; until then it is the template's or the last use's.
  TargetType types = TargetType::Player;

  bool IsTurnOffColl = false;
  bool isDestroyWhenHit = false;
  float timesDestroy = 0.2f;
  int idEffHit = 0;
  float timeDesEffHit = 0;
  /// Where the last contact was, in the world.
  Vec2 vtEffHit{};
  float _damage = 0;
  bool isShake = false;
  float timeShaking = 0;
  bool isMakeObjHitFalling = false;

  /// Overrides run the base first and then set `types`.
  virtual void Init(CharController& _char, const SkillHitParams& hit);
  virtual void InitEnemy(EnemyController& _enemy, const SkillHitParams& hit);
  /// Throws, fires or swings the object.
  virtual void Action() = 0;
  /// A `MoveToDir` has arrived.
  virtual void CompleteMoveToDir() {}

  /// Linear tweens of the object's own scale and rotation.
  void DOScaleObject(float _value, float _time, float _delay);
  void DORotateObject(float _degrees, float _time);
  /// After `_timeDelay` game seconds, moves the object to `_dir` over `_time` seconds and calls `CompleteMoveToDir`.
  void MoveToDir(Vec2 _dir, float _time, float _timeDelay);

  /// The hit rule, for a contact of this object's own collider or of a child's (`ChildCollision`).
  void PullCollision2d(const Collision& collision);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnCollisionEnter(const Collision& collision) override { PullCollision2d(collision); }
  void OnTriggerEnter(const Collision& collision) override { PullCollision2d(collision); }

  /// The fighter that threw it and its opponent, as of now. The thrower is null before a set-up.
  FighterBehaviour* Thrower() const;
  static GameObject& FighterObject(TargetType side);
  /// The object's first collider, if it has one.
  Collider* OwnCollider() const;
  void SetColliderOn(bool on) const;

 private:
  void Store(const SkillHitParams& hit);
  Routine IEMoveToDir(Vec2 dir, float time, float timeDelay);
  void OnHandlerCollision(const Collision& collision);

  /// Whether the template's collider starts switched on.
  bool templateCollider_ = false;
};

/// On a child that carries the collider of a skill object, whose `BaseSkill` is on the child's direct parent.
class ChildCollision : public Component {
 private:
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(const Collision& collision) override { OnCollisionEnter(collision); }
};

/// The point at which attacks aim on a fighter's object, its upper chest, so that a shot aimed a little below it lands
/// on the chest; on any other object its own position.
Vec2 AimPoint(const GameObject& target);
/// Turns `object` so that its own x axis points from `from` at `to`.
void AimAt(GameObject& object, Vec2 from, Vec2 to);
/// The same from the object itself at the target's `AimPoint`. Without a target it points straight up.
void AimAt(GameObject& object, const GameObject* target);

}  // namespace brawlora
