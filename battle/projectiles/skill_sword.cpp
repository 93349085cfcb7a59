/*
 * The blade is prepared at set-up and swung by Action, which looks up both fighters afresh to
 * choose the side. SetUp turns types into a tag, so each Init method sets types before calling it.
 * The second class here only records its side and keeps what BaseSkill sets up.
 */
#include "battle/projectiles/skill_sword.h"

#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/fighters/hero/char_controller.h"
#include "battle/match/game_manager.h"
#include "engine/core/error.h"

namespace brawlora {
namespace {

// The swing takes half of the second that is left, so the blade stays out, hit box on, for another
// half second after it.
constexpr float kGrowSeconds = 1, kSwingSeconds = 0.5f, kLifeAfterSwing = 1;
/// The swing ends pointing down and forward, on whichever side the opponent is.
constexpr float kSwingRight = -60, kSwingLeft = 240;

float BladeSize(Characters kind) {
  constexpr float kLong = 3, kUsual = 2.3f;
  return kind == Characters::Wendal || kind == Characters::Jorvik ? kLong : kUsual;
}

}  // namespace

void SkillSword::SetUp(Characters kind) {
  SetColliderOn(false);
  DOScaleObject(BladeSize(kind), kGrowSeconds, 0);
  Owner().tag = types == TargetType::Player ? Tag::kHeroPower2 : Tag::kEnemyPower2;
}

void SkillSword::Init(CharController& _char, const SkillHitParams& hit) {
  BaseSkill::Init(_char, hit);
  types = TargetType::Player;
  SetUp(_char.character);
}

void SkillSword::InitEnemy(EnemyController& _enemy, const SkillHitParams& hit) {
  BaseSkill::InitEnemy(_enemy, hit);
  types = TargetType::Enemy;
  SetUp(_enemy.character);
}

void SkillSword::Action() {
  SetColliderOn(true);
  const GameManager& game = *GameManager::Instance();
  const bool isHero = types == TargetType::Player;
  const float ownX = (isHero ? game.objTarget1 : game.objTarget2)->WorldPosition().x;
  const float otherX = (isHero ? game.objTarget2 : game.objTarget1)->WorldPosition().x;
  // The two end angles mirror each other about the vertical, both 60 degrees below level: -60 on
  // the right, 240 on the left. Fighters at the same x count as having the opponent on the left.
  DORotateObject(ownX < otherX ? kSwingRight : kSwingLeft, kSwingSeconds);
  Owner().Destroy(kLifeAfterSwing);
}

void SkillHitCollider::Init(CharController& _char, const SkillHitParams& hit) {
  BaseSkill::Init(_char, hit);
  types = TargetType::Player;
}

void SkillHitCollider::InitEnemy(EnemyController& _enemy, const SkillHitParams& hit) {
  BaseSkill::InitEnemy(_enemy, hit);
  types = TargetType::Enemy;
}

// Reaching this is a programming error, so it stops loudly instead of doing nothing.
void SkillHitCollider::Action() { Panic("A bare hit box is never thrown"); }

}  // namespace brawlora
