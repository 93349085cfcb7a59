// The dragon shots: once released, a dragon roams in quick loops about the opposing fighter with its hit box off, then
// dives straight at where the fighter is and ends with the dive. The hit itself is the base's rule.
//
// `DragonSkillShot` roams for 1.3 s and is destroyed after its dive; its thrower places it and then calls `_Init`.
// `DragonSkillShot2` roams for 0.9 s, releases itself at its set-up on either side, and goes back to the pool.
#pragma once

#include "battle/projectiles/base_skill.h"

namespace engine {
class AudioSource;
}

namespace brawlora {

class DragonSkillShot : public BaseSkill {
 public:
  /// A new roam point lies this far about the fighter: whole units up and down, any distance sideways.
  static constexpr float kRoamLeft = -5.26f, kRoamRight = 5.5f;
  static constexpr int kRoamLow = -4, kRoamHigh = 3;
  /// Closer than this to its roam point, it picks another.
  static constexpr float kNearRoamPoint = 0.5f;
  /// The dive takes this long for each unit of its way.
  static constexpr float kDiveSecondsPerUnit = 0.05f;

  // From the template.
  /// Roaming speed for each unit of distance to the roam point, and how fast it turns.
  float flySpeed = 3;
  float currentRotateSpeed = 10;
  Ref<AudioSource> audioSource;

  float currentSpeed = 0;
  /// The roam point, and during the dive the point it dives at.
  Vec2 target{};
  float timeToReachTarget = 0.5f;
  bool isOut = false;
  bool isActive = false;

  void Init(CharController& _char, const SkillHitParams& hit) override;
  void InitEnemy(EnemyController& _enemy, const SkillHitParams& hit) override;
  /// Not used: a dragon is released by `_Init`.
  void Action() override;
  /// Releases it where it stands.
  void _Init();

 protected:
  /// How long it roams before it dives.
  virtual float RoamSeconds() const { return 1.3f; }
  /// The dive has ended.
  virtual void End() { Owner().Destroy(); }

 private:
  void Update() override;
  const FighterBehaviour& Prey() const;
  void FindTarget();
  void MoveToTarget();
  Routine DoAppearDragon();
  Routine DoDisAppearDragon();
  void SetHitBoxOn(bool on) const;

  RoutineHandle roaming_;
};

class DragonSkillShot2 : public DragonSkillShot {
 public:
  void Init(CharController& _char, const SkillHitParams& hit) override;
  void InitEnemy(EnemyController& _enemy, const SkillHitParams& hit) override;

 protected:
  float RoamSeconds() const override { return 0.9f; }
  void End() override;
};

}  // namespace brawlora
