// The energy beam: a line that grows from the thrower's hands towards its opponent, holds, then thins away. Its hit box
// slides out along the beam as it grows. It is destroyed 1.2 s after its set-up, whatever it is doing then.
//
// The line lies along the object's own x axis; growth moves its second point outwards.
#pragma once

#include "battle/projectiles/base_skill.h"

namespace engine {
class BoxCollider;
class LineRenderer;
}  // namespace engine

namespace brawlora {

class SkillNexaArdo : public BaseSkill, public ISkill {
 public:
  static constexpr float kLife = 1.2f;

  /// The length at which it stops growing, and the growth of each step.
  float maxZ = 25;
  float value_crease = 1.2f;
  /// From the template: the drawn beam, and its hit box.
  Ref<LineRenderer> line;
  Ref<BoxCollider> coll2D;

  void Init(CharController& _char, const SkillHitParams& hit) override;
  void InitEnemy(EnemyController& _enemy, const SkillHitParams& hit) override;
  void Action() override;
  TargetType CheckTarget() const override { return types; }

 private:
  /// Aims from the thrower at its opponent, tags the object and schedules its end.
  void SetUp(const FighterBehaviour& thrower, bool isPower2);
  Routine IEStartDrawLine();
};

}  // namespace brawlora
