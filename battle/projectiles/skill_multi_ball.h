// A volley of balls, children of one object, each on a curved path of its own towards the opponent: along the aimed
// direction they all run to the same far point, while each rises to a random height on the way. The object goes back
// to the pool 1.4 s after it is thrown, or is destroyed when the balls reach the end of their curves first.
//
// The curves are in the object's own space, whose x axis the throw aims at the target.
#pragma once

#include <vector>

#include "battle/projectiles/base_skill.h"

namespace brawlora {

class SkillMultiBall : public BaseSkill {
 public:
  static constexpr float kLife = 1.4f;

  // From the template.
  std::vector<Ref<GameObject>> arrobjSkill;
  /// For each ball, the curve time of its random height.
  std::vector<float> arrPosY;
  /// Curve time gained each second.
  float speed = 0.3f;

  /// The curve time of every ball.
  float distCovered = 0;
  Ref<GameObject> objTarget;
  bool isAction = false;
  float timeAction = 0;

  void Init(CharController& _char, const SkillHitParams& hit) override;
  void InitEnemy(EnemyController& _enemy, const SkillHitParams& hit) override;
  void Action() override;

 private:
  void Update() override;
  Routine singleHit(int index);
};

}  // namespace brawlora
