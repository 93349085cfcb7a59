// How an attack hands its damage to a fighter, and the tags by which contacts tell what they have met.
#pragma once

#include <cstdint>

#include "engine/scene/game_object.h"
#include "foundation/prelude.h"

namespace brawlora {

/// The side that a fighter, or something thrown by it, is on.
enum class TargetType : std::uint8_t { Player, Enemy };

namespace Tag {
inline constexpr char kHero[] = "Player";
inline constexpr char kEnemy[] = "enemy";
inline constexpr char kGround[] = "Ground";
inline constexpr char kHeroMelee[] = "collMelee_Normal";
inline constexpr char kHeroSpecialMelee[] = "collMelee_Special";
inline constexpr char kEnemyMelee[] = "collMelee_Normal_Enemy";
inline constexpr char kEnemySpecialMelee[] = "collMelee_Special_Enemy";
}  // namespace Tag

struct Hit {
  float damage = 0;
  /// The object that landed, if any. The receiver can be asked to return it to the pool so many seconds later.
  GameObject* objGiveDamage = nullptr;
  bool isDestroyObjGD = false;
  float timeDesObjGiveDame = 0;
  /// The entry of `lstEffHit` to show, for how long, and where in the world.
  int idEffHit = 0;
  float timeDesEffHit = 0;
  Vec2 vtEffHit{};
  /// Whether the camera shakes, and how strongly.
  bool isShake = false;
  float timeShaking = 0;
  /// A knock-down instead of a light hit.
  bool isHitFalling = false;
  /// Asks for the object's own collider to be switched off. Only the enemy does so.
  bool isTurnOffColl = false;
};

class IHealth {
 public:
  virtual void TakeDamage(const Hit& hit) = 0;
  virtual TargetType GetTarget() const = 0;

 protected:
  ~IHealth() = default;
};

}  // namespace brawlora
