// The hit box of the dash strike, round the body of the fighter that dashes. It lands once in each dash: the fighter
// it strikes is knocked back along the way of the dash and can slide into the box again where the dash ends.
#pragma once

#include "battle/projectiles/skill_sword.h"

namespace brawlora {

class Power1DashStrike : public SkillHitCollider {
 private:
  void OnCollisionEnter(const Collision& collision) override { Strike(collision); }
  void OnTriggerEnter(const Collision& collision) override { Strike(collision); }
  void Strike(const Collision& collision);
};

}  // namespace brawlora
