/*
 * Handles each contact through the base's `PullCollision2d`, then switches the collider off if it
 * met the thrower's opponent.
 */
#include "battle/projectiles/power1_dash_strike.h"

#include "battle/fighters/fighter_behaviour.h"
#include "engine/physics/collider.h"

namespace brawlora {

void Power1DashStrike::Strike(const Collision& collision) {
  const FighterBehaviour* thrower = Thrower();
  PullCollision2d(collision);
  if (thrower && &collision.other == &thrower->Opponent().Owner()) SetColliderOn(false);
}

}  // namespace brawlora
