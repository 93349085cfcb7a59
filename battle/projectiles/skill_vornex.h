// The destruction strike: a rare burning star that the hero calls down from high above its own head. It falls at the
// opponent's chest, lands once with a hundredfold blow and goes back to the pool below the arena.
#pragma once

#include "battle/projectiles/base_skill.h"
#include "engine/scene/pool.h"

namespace brawlora {

class SkillVornex : public BaseSkill {
 public:
  /// How far above the hero it appears.
  static constexpr float kHeightAboveHero = 30;

  static ObjectTemplate Template();

  /// Aims it at the enemy, which it then falls upon by itself.
  void Init(CharController& _char, const SkillHitParams& hit) override;
  /// Only the hero calls it down.
  void InitEnemy(EnemyController& _enemy, const SkillHitParams& hit) override;
  /// It needs no throw.
  void Action() override {}

 private:
  void Update() override;

  Vec2 vtMoves_{0, -1};
};

}  // namespace brawlora
