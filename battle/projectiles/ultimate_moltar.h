// The orb of the strongest skills, and of the summoned partner: it swells where it was put with its hit box off, then
// flies at the opponent and is destroyed once it has left the arena. Its hit box is on the object itself.
#pragma once

#include "battle/projectiles/base_skill.h"

namespace brawlora {

class UltimateMoltar : public BaseSkill, public ISkill {
 public:
  static constexpr float kSpeed = 20;

  /// The partner's orb, which stays small.
  bool isForCharHelp = false;
  float speed = kSpeed;
  Ref<GameObject> objTarget;
  bool isActiveSkill = false;
  Vec2 vtMoves{};

  void Init(CharController& _char, const SkillHitParams& hit) override;
  void InitEnemy(EnemyController& _enemy, const SkillHitParams& hit) override;
  void Action() override;
  void CompleteMoveToDir() override { BaseSkill::CompleteMoveToDir(); }
  TargetType CheckTarget() const override { return types; }

  /// A burst in place: the hit box opens, and after a moment the orb shrinks away. On the enemy's side it also ends
  /// the enemy's power skill 2 and hands the enemy back to its AI.
  Routine IEStartAction();

 private:
  void Update() override;
  void SetUp(Characters kind);
};

}  // namespace brawlora
