// The hit rule of attack objects: which contacts hurt, the hit counters of the duel modes, and the hand-over.
#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/fighters/hero/char_controller.h"
#include "battle/match/game_manager.h"
#include "battle/projectiles/base_skill.h"
#include "engine/physics/collider.h"
#include "foundation/player/variable_system.h"

namespace brawlora {
namespace {

/// One hit of a skill counts as this many of the side's base damage, and as at least one and at most a hundred.
int HitsWorth(float damage, float base) {
  constexpr int kFewest = 1, kMost = 100;
  // The fraction is dropped before the clamp: 250 damage on a base of 100 counts as 2 hits, and 30
  // gives 0 and is lifted to 1.
  return std::clamp(TruncateToInt(double(damage) / double(base)), kFewest, kMost);
}

bool CountsHits() {
  return VariableSystem::gameMode == GameMode::Pvp || VariableSystem::gameMode == GameMode::Challenge;
}

}  // namespace

// Spares only the thrower's own side, so `types` must be right before the first contact. A touch
// on anything that is neither hero nor enemy does nothing.
void BaseSkill::PullCollision2d(const Collision& collision) {
  GameManager& game = *GameManager::Instance();
  const std::string& tag = collision.other.tag;
  if (tag == Tag::kEnemy) {
    if (types == TargetType::Enemy) return;
    if (CountsHits()) {
      // Each side is measured by its own base: the hero's `Damage` here, the enemy's `damesSkill`
      // further down. A strong skill therefore adds several hits in one contact.
      game.countHitDamePlayer += HitsWorth(_damage, game.charController->Damage);
      game.ShowHitDame(true);
    }
    // Called in every mode, with the opposite flag to `ShowHitDame`, and not just where hits are
    // counted.
    game.HideTxtHitDame(false);
    OnHandlerCollision(collision);
  } else if (tag == Tag::kHero && types != TargetType::Player) {
    if (CountsHits()) {
      game.countHitDameEnemy += HitsWorth(_damage, game.enemyController->damesSkill);
      game.ShowHitDame(false);
    }
    game.HideTxtHitDame(true);
    OnHandlerCollision(collision);
  }
}

void BaseSkill::OnHandlerCollision(const Collision& collision) {
  IHealth* health = collision.other.Get<IHealth>();
  // A tagged object without health takes no damage, and the last contact point stays as it was.
  if (!health) return;
  vtEffHit = collision.point;
  // The receiver gets the attack object itself, because it is the receiver that later switches off
  // the collider or returns the object to the pool.
  health->TakeDamage({.damage = _damage,
                      .objGiveDamage = &Owner(),
                      .isDestroyObjGD = isDestroyWhenHit,
                      .timeDesObjGiveDame = timesDestroy,
                      .idEffHit = idEffHit,
                      .timeDesEffHit = timeDesEffHit,
                      .vtEffHit = vtEffHit,
                      .isShake = isShake,
                      .timeShaking = timeShaking,
                      .isHitFalling = isMakeObjHitFalling,
                      .isTurnOffColl = true});
}

void ChildCollision::OnCollisionEnter(const Collision& collision) {
  GameObject* parent = Owner().Parent();
  // Looks one level up and no further, so a collider nested deeper hurts nobody. The damage and
  // the object handed over are the parent's, and a hit that destroys removes the whole attack, not
  // just this child.
  BaseSkill* skill = parent ? parent->Get<BaseSkill>() : nullptr;
  if (!skill) return;
  const std::string& tag = collision.other.tag;
  const bool mayHurt = (tag == Tag::kEnemy && skill->types != TargetType::Enemy) ||
                       (tag == Tag::kHero && skill->types != TargetType::Player);
  if (mayHurt) skill->PullCollision2d(collision);
}

}  // namespace brawlora
