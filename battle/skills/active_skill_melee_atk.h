// The melee attack of both fighters. Each call is one strike of a combo: the fighter steps towards its opponent and
// the count of strikes grows, by which the animator picks the strike; the strike's state opens the hit boxes. For the
// enemy it also decides whether the combo goes on.
#pragma once

#include "battle/skills/base_active_skill.h"

namespace brawlora {

class ActiveSkill_MeleeAtk : public BaseActiveSkill {
 public:
  /// The strikes of the present combo.
  int timePressed = 0;

  void ActiveSkill() override;
  void Interrupt() override;
  /// The step that a strike of that side takes along x.
  static float GetPosInc(TargetType side);

 private:
  void Step() override;
  void ContinueEnemyCombo();
  /// The enemy's next strike, a moment after this one.
  Routine IERestart();
  /// The enemy's rest after the last strike of a combo.
  Routine IEDelayReset();
  void EndEnemyCombo();

  float timeSkill = 0;
};

}  // namespace brawlora
