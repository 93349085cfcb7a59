// The ray: a short shaft of light aimed from the thrower's hand at the opponent's body. It is live for one second,
// then switches its hit box off and is destroyed.
#pragma once

#include "battle/projectiles/base_skill.h"

namespace brawlora {

class SkillPower1Sarvi : public BaseSkill {
 public:
  static constexpr float kLive = 1;

  bool isActive = false;
  float timeDur = 0;
  /// From the template: shown when it fires.
  Ref<GameObject> objLight;
  /// The opponent's body.
  Ref<GameObject> objTarget;

  void Init(CharController& _char, const SkillHitParams& hit) override;
  void InitEnemy(EnemyController& _enemy, const SkillHitParams& hit) override;
  void Action() override;

 private:
  void Update() override;
};

}  // namespace brawlora
