// The double beam: two lines aimed at the opponent that grow out to their full length in a fifth of a second while the
// hit box slides out along them, hold for a second and are gone. The lines lie along the object's own x axis; the
// second point of each is its far end.
#pragma once

#include "battle/projectiles/base_skill.h"

namespace engine {
class BoxCollider;
class LineRenderer;
}  // namespace engine

namespace brawlora {

class UltimateBrevan : public BaseSkill, public ISkill {
 public:
  /// The length at which it stops, and the growth of each step.
  float maxZ = 40;
  float value_crease = 2;
  /// From the template.
  Ref<LineRenderer> line, line1;
  Ref<BoxCollider> coll2D;

  void Init(CharController& _char, const SkillHitParams& hit) override;
  void InitEnemy(EnemyController& _enemy, const SkillHitParams& hit) override;
  void Action() override;
  TargetType CheckTarget() const override { return types; }

  /// The turn that points the beam along the bearing `a` that `Utils::GetAngleFromTwoPosition` gives.
  static float TurnFor(float a);

 private:
  void SetUp(const FighterBehaviour& thrower);
  Routine IEStartDrawLine();
};

}  // namespace brawlora
