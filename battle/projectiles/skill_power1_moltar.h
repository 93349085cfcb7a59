// The orb: it swells in the thrower's hands to three times its size, then flies straight at the opponent once thrown,
// and is destroyed when it leaves the arena. The enemy's orb cannot hurt before it is thrown.
#pragma once

#include "battle/projectiles/base_skill.h"

namespace brawlora {

class SkillPower1Moltar : public BaseSkill {
 public:
  /// From the template: units a second.
  float speed = 0;
  Ref<GameObject> objTarget;
  bool isActiveSkill = false;
  Vec2 vtMoves{};

  void Init(CharController& _char, const SkillHitParams& hit) override;
  void InitEnemy(EnemyController& _enemy, const SkillHitParams& hit) override;
  void Action() override;
  /// Lets it fly two seconds from now.
  Routine IEWaitAction();

 private:
  void Update() override;
};

}  // namespace brawlora
