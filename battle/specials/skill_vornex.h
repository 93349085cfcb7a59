// The destruction strike, the rare reward of a paid skill: a lance of light that falls from high above its thrower onto
// the opponent, goes through whatever it meets and bursts where it reaches the floor. It is `GameManager::objVornex`,
// taken from the pool and placed 30 units above the thrower; `Init` or `InitEnemy` sets it falling, and it returns to
// the pool by itself once its burst has faded.
#pragma once

#include "battle/projectiles/base_skill.h"
#include "engine/scene/pool.h"

namespace brawlora {

class SkillVornex : public BaseSkill {
 public:
  /// Units a second: the fall from the sky takes well under a second.
  static constexpr float kFallSpeed = 46;
  /// How long the burst on the floor is seen.
  static constexpr float kBurstSeconds = 0.7f;

  static ObjectTemplate Template();

  void Init(CharController& _char, const SkillHitParams& hit) override;
  void InitEnemy(EnemyController& _enemy, const SkillHitParams& hit) override;
  /// Falls at the opponent as it stands now.
  void Action() override;

  bool IsFalling() const { return isFalling_; }
  /// Since the lance reached the floor, or a negative number before that.
  float BurstAge() const;

 private:
  void OnEnable() override;
  void Update() override;
  void Burst();

  Vec2 way_{};
  bool isFalling_ = false;
  double burstAt_ = -1;
};

}  // namespace brawlora
