// The blade: it grows beside its thrower with its hit box off, then swings down across the opponent for half a second
// and is destroyed a second after the swing began.
#pragma once

#include "battle/projectiles/base_skill.h"

namespace brawlora {

class SkillSword : public BaseSkill {
 public:
  void Init(CharController& _char, const SkillHitParams& hit) override;
  void InitEnemy(EnemyController& _enemy, const SkillHitParams& hit) override;
  void Action() override;

 private:
  void SetUp(Characters kind);
};

/// A hit box and nothing more: the thrower places it and ends it.
class SkillHitCollider : public BaseSkill {
 public:
  void Init(CharController& _char, const SkillHitParams& hit) override;
  void InitEnemy(EnemyController& _enemy, const SkillHitParams& hit) override;
  /// It is never thrown.
  void Action() override;
};

}  // namespace brawlora
