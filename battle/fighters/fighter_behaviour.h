// What the hero and the enemy have in common: the parts of a fighter's object, its state flags, its four skills and
// the rules that are the same on both sides. A skill can serve either side through this class alone.
//
// The flags are plain values. Just before the animator's step they are copied to its parameters and to the shield, so
// a change shows in the same tick. A fighter's position is between its feet; aim at `Center()`.
#pragma once

#include <array>

#include "battle/fighters/health.h"
#include "engine/time/tween.h"
#include "foundation/data/enums.h"

namespace engine {
class Animator;
class BoxCollider;
class GhostTrail;
class RigidBody;
}  // namespace engine

namespace brawlora {

class ActiveSkill_MeleeAtk;
class BaseActiveSkill;
class BasePowerSkill;
class FighterFigure;
class GameManager;
class Stance;

enum class MoveType : int { None = -1, Back, Foward, Up, Down };

/// Values for `Drawable::layer`. Energy belongs between `kEnergy` and `kFigure`, so that it never hides a pose.
namespace FighterLayer {
inline constexpr int kAura = -200;
inline constexpr int kEnergy = -100;
inline constexpr int kFigure = 0;
inline constexpr int kGlow = 50;
inline constexpr int kSparks = 100;
}  // namespace FighterLayer

class FighterBehaviour : public Component, public IHealth {
 public:
  /// No fighter goes farther from the middle of the arena.
  static constexpr float kArenaHalfWidth = 16.8f;
  /// Where the feet of a standing fighter are drawn.
  static constexpr float kFloorY = -4.4f;
  /// The indices of `ActiveCollider`.
  static constexpr int kPunch = 0, kKick = 1, kSpecialMelee = 2;

  /// The fighter kind.
  Characters character = Characters::Ardo;
  float Hp = 0, MaxHp = 0, Ki = 0;
  float MoveSpeed = 0;
  /// Ki gained in each tick of charging.
  float incPowerKI = 0;
  /// The Ki costs.
  float KiUsingTele = 0, kiUsingSkill1 = 0, kiUsingPower1 = 0, kiUsingPower2 = 0;

  bool isOnGround = true;
  bool isMove = false, isBlock = false, isTeleport = false;
  /// In hit stun, knocked down, getting up, dead.
  bool isHit = false, isFalling = false, isStandUp = false, isDie = false;
  /// These follow the skills by themselves. The last two are those of the power skill that `powerSkillCount` names.
  bool isAttack = false, isSkill1 = false, isChargeSkill = false, isPowerSkill = false;
  int timePressed = 0;
  /// 0 when power skill 1 was the last to be started, 1 for power skill 2.
  int powerSkillCount = 0;
  /// The special is being charged, or is running on this fighter.
  bool isTransformSpecial = false, isUsingBreakThrough = false;
  /// 1 for every fighter, whichever way it faces.
  static constexpr float IsLeft = 1;

  // The parts, which the factory sets. Anchors and hit boxes turn and tilt with the fighter.
  Ref<FighterFigure> figure;
  Ref<Animator> anim;
  Ref<GhostTrail> ghostTrail;
  Ref<Stance> stance;
  Ref<RigidBody> rig;
  Ref<BoxCollider> boxColl2D;
  /// The parent of anchors and hit boxes, at the chest. Its x axis points the way that the fighter aims.
  Ref<GameObject> aim;
  Ref<GameObject> posSkill1, posSkillPower1, posSkillPower2, posCharHelper;
  std::array<Ref<GameObject>, 2> collPunchs, collKicks;
  Ref<GameObject> collMeleeSpecial;
  /// Inactive, with a collider round the body and no skill on it: the hit box of a dash strike.
  Ref<GameObject> collDash;
  /// Effects, all inactive at rest.
  Ref<GameObject> effHandL, effHandR, effChargeSkill, effChargeWhite, effChargeKI, effShield, skeletonAura;
  /// When set before the set-up, the second three take the place of the hand and charge effects.
  bool isHaveAnotherEffhand = false;
  Ref<GameObject> effHandL_2, effHandR_2, effChargeSkill_2;

  Ref<ActiveSkill_MeleeAtk> activeMeleeAtk;
  Ref<BaseActiveSkill> activeSkillSpam;
  Ref<BasePowerSkill> activeSkillPower1, activeSkillPower2;
  /// The live objects of the running power skill. They are destroyed when the fighter is hit.
  Ref<GameObject> objSkill, objSkill_Bonus;

  bool IsHero() const { return GetTarget() == TargetType::Player; }
  /// The fighter now in play on one side, which may be a giant ape.
  static FighterBehaviour& InPlay(TargetType side);
  FighterBehaviour& Opponent() const;
  /// What the skills multiply.
  virtual float DamageBase() const = 0;

  Vec2 Position() const { return Owner().position; }
  /// The middle of the chest, in the world.
  Vec2 Center() const;
  /// 1 while it faces right, -1 while it faces left.
  float Facing() const { return facing_; }
  bool IsDown() const { return isFalling || isStandUp; }
  bool IsCasting() const { return isChargeSkill || isPowerSkill; }
  BasePowerSkill& CurrentPowerSkill() const;

  /// Turns to the opponent.
  void ScaleCheck();
  /// Tilts the fighter towards its opponent, or straightens it.
  void TiltToOpponent(bool tilted);
  void ShowHandEffects(bool shown) const;
  /// Takes up or drops the pose and the aura of charging Ki. It adds no Ki.
  void SetChargingKi(bool charging);
  bool IsChargingKi() const { return isChargeKI; }
  /// Opens or closes one kind of melee hit box. Each opening lands at most once.
  void ActiveCollider(int id, bool isAtk);
  void CloseAllCollider();
  /// Shows or hides the aura of the boost special.
  void OnActiveAura(bool isActive);

 protected:
  /// The entries of `lstEffHit` that melee uses.
  static constexpr int kMeleeHitEffect = 0, kSpecialMeleeHitEffect = 2, kBlockedHitEffect = 3;
  static constexpr float kMeleeEffectSeconds = 0.2f;
  /// What stopping a punch or a kick costs.
  static constexpr float kKiToBlockMelee = 5;
  static constexpr float kHitPushSeconds = 0.1f, kKnockDownSeconds = 0.7f;

  static GameManager& Game();
  /// PvP and the daily challenge, where the enemy presses harder and its combos are counted.
  static bool IsDuel();
  static bool HasSummoningPose(HeroID id);
  static float ChargeStep(float kiCap, float ki);
  static void ShowHitEffect(int id, Vec2 point, float seconds);
  /// Shows the hit's effect, and returns its source to the pool if it asks for that.
  static void ShowImpact(const Hit& hit);
  static void ShakeFor(const Hit& hit);
  static void ShakeForMelee();

  /// The hero whose aura and ape this fighter's special uses.
  virtual HeroID SpecialOwner() const = 0;
  /// The opponent's punch or kick, and its finisher, reached this fighter.
  virtual void OnMeleeContact(Vec2 point) = 0;
  virtual void OnSpecialMeleeContact(Vec2 point) = 0;
  /// It reached the ground after a knock-down in the air.
  virtual void OnLanded() = 0;
  virtual void UpdateAnimator();
  /// Cancels whatever the fighter was charging or firing.
  virtual void OnCheckReset();
  /// Drops all that it was doing, before it leaves play.
  virtual void StandDown();

  void SetStandardKiCosts();
  void ChooseEffectSet();
  void FollowSkills();
  void ShowMove(MoveType pose) const;
  void ShowRest() const;
  /// The hit with which the opponent's finisher lands.
  Hit SpecialMeleeHit(Vec2 point) const;
  /// Slides away from the opponent.
  void KnockBack(float distance, float seconds);
  /// Starts the flight of a knock-down. In the air the body drops with this gravity.
  void Topple(float gravityScale);
  void Drop(float gravityScale) const;
  void StopFalling() const;
  /// The recoil of a hit, the flash of lost HP and the ripple of the shield.
  void Flinch() const;
  void ShowHurt() const;
  void ShowBlocked() const;
  /// Disappears, and turns up again at a point, each with a flash.
  void Vanish() const;
  void Reappear(Vec2 position);
  void SetSeen(bool seen) const;
  /// Gives the ape the skin that goes with this fighter's special.
  void DressApe(FighterBehaviour& ape) const;
  /// Hands its place, HP and Ki over to the other form of this fighter, and leaves the scene.
  void SwapFor(FighterBehaviour& other);

  bool isChargeKI = false;
  float timerHitNormal = 0, timerHitFalling = 0, timerStandUp = 0;

 private:
  void Animate() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;
  void ReleaseCamera() const;
  void CancelCasting();

  float facing_ = 1;
  bool strikeSpent_ = false;
  Tween knockBack_;
};

}  // namespace brawlora
