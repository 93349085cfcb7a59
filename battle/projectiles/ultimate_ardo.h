// The ball of the strongest skills: it swells in its thrower's hands with its hit box off, then flies at the opponent
// and is destroyed once it has left the arena. Its first child is the ball that swells and carries the hit box; its
// second is the light that gathers round it, which some kinds put out as it leaves.
#pragma once

#include "battle/projectiles/base_skill.h"

namespace brawlora {

class UltimateArdo : public BaseSkill, public ISkill {
 public:
  /// From the template: units a second, and the child that carries the hit box.
  float speed = 0;
  Ref<ChildCollision> childCollision;

  Ref<GameObject> objTarget;
  bool isActiveSkill = false;
  /// The unit direction of flight.
  Vec2 vtMoves{};

  void Init(CharController& _char, const SkillHitParams& hit) override;
  void InitEnemy(EnemyController& _enemy, const SkillHitParams& hit) override;
  void Action() override;
  TargetType CheckTarget() const override { return types; }

 private:
  void Update() override;
  GameObject& Ball() const;
  void SetHitBoxOn(bool on) const;
  /// Tags the hit box and starts the swelling that the kind asks for.
  void SetUp(Characters kind, bool mayKeepSize);
};

/// Prepares a hit box on its child and nothing more; its template's own animation decides the rest.
class UltimateTrelix : public BaseSkill {
 public:
  Ref<ChildCollision> childCollision;

  void Init(CharController& _char, const SkillHitParams& hit) override;
  void InitEnemy(EnemyController& _enemy, const SkillHitParams& hit) override;
  /// It does nothing: nothing throws it.
  void Action() override {}

 private:
  void SetUp();
};

/// The unit direction from `from` to `to`. Where the two meet there is none, and a shot flies level towards the side
/// that its thrower faces instead of standing still for ever.
Vec2 FlightDirection(Vec2 from, Vec2 to, const FighterBehaviour* thrower);

}  // namespace brawlora
