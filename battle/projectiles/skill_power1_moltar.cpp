/*
 * Set-up picks the side and the target and starts the swelling; Action fixes the direction and
 * raises isActiveSkill, without which Update does nothing. The direction is found once, so the orb
 * does not follow an opponent who moves afterwards. Action dereferences objTarget, so set-up must
 * come first.
 */
#include "battle/projectiles/skill_power1_moltar.h"

#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/fighters/hero/char_controller.h"
#include "battle/projectiles/skills_movement.h"
#include "engine/time/time.h"

namespace brawlora {
namespace {

constexpr float kFullSize = 3, kSwellSeconds = 1;
/// It leaves from a little behind itself, which lifts its way slightly.
constexpr float kLaunchBack = 1;

}  // namespace

void SkillPower1Moltar::Init(CharController& _char, const SkillHitParams& hit) {
  BaseSkill::Init(_char, hit);
  types = TargetType::Player;
  Owner().tag = Tag::kHeroPower1;
  objTarget = FighterObject(TargetType::Enemy);
  DOScaleObject(kFullSize, kSwellSeconds, 0);
}

void SkillPower1Moltar::InitEnemy(EnemyController& _enemy, const SkillHitParams& hit) {
  BaseSkill::InitEnemy(_enemy, hit);
  Owner().tag = Tag::kEnemyPower1;
  types = TargetType::Enemy;
  SetColliderOn(false);
  objTarget = FighterObject(TargetType::Player);
  DOScaleObject(kFullSize, kSwellSeconds, 0);
}

void SkillPower1Moltar::Action() {
  // Only the direction is worked out from this point; the orb itself stays put. With the orb at
  // (0, 0) and the aim at (3, -4), the way becomes (4, -4), or about (0.71, -0.71) instead of
  // (0.6, -0.8).
  const Vec2 from = Owner().WorldPosition() - Vec2(kLaunchBack, 0);
  vtMoves = Normalized(AimPoint(*objTarget) - from);
  isActiveSkill = true;
  SetColliderOn(true);
}

Routine SkillPower1Moltar::IEWaitAction() {
  constexpr float kWait = 2;
  co_await Seconds(kWait);
  isActiveSkill = true;
}

void SkillPower1Moltar::Update() {
  if (!isActiveSkill) return;
  Owner().position += vtMoves * speed * Time::Delta();
  if (std::abs(Owner().position.x) > SkillsMovement::kOutOfArena) Owner().Destroy();
}

}  // namespace brawlora
