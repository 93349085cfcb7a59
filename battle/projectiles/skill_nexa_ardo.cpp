/*
 * Set-up decides side, tag, aim and end; Action then starts one coroutine that lengthens the line,
 * holds it and thins it. The end is scheduled at set-up, not at the throw, so a late Action leaves
 * the beam less time to play out. SetUp reads the side from types, which both Init methods must
 * therefore set first.
 */
#include "battle/projectiles/skill_nexa_ardo.h"

#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/fighters/hero/char_controller.h"
#include "engine/draw/line.h"
#include "engine/physics/collider.h"

namespace brawlora {
namespace {

/// The hit box goes no farther out than this, and moves by this much in a step.
constexpr float kFarthestHitBox = 15.5f, kHitBoxStep = 1.2f;
constexpr float kStepSeconds = 0.01f, kHoldSeconds = 0.4f;
constexpr float kThinningStep = 0.1f;

/// These kinds fire it as their second power skill.
bool FiresAsPower2(Characters kind) { return kind == Characters::Sarvi || kind == Characters::Pemba; }

}  // namespace

void SkillNexaArdo::SetUp(const FighterBehaviour& thrower, bool isPower2) {
  const bool isHero = types == TargetType::Player;
  Owner().tag =
      isHero ? (isPower2 ? Tag::kHeroPower2 : Tag::kHeroPower1) : (isPower2 ? Tag::kEnemyPower2 : Tag::kEnemyPower1);
  AimAt(Owner(), thrower.Center(), thrower.Opponent().Center());
  Owner().Destroy(kLife);
}

void SkillNexaArdo::Init(CharController& _char, const SkillHitParams& hit) {
  BaseSkill::Init(_char, hit);
  types = TargetType::Player;
  SetUp(_char, FiresAsPower2(_char.character));
  SetColliderOn(true);
}

void SkillNexaArdo::InitEnemy(EnemyController& _enemy, const SkillHitParams& hit) {
  BaseSkill::InitEnemy(_enemy, hit);
  types = TargetType::Enemy;
  SetUp(_enemy, FiresAsPower2(_enemy.character));
}

void SkillNexaArdo::Action() { Run(IEStartDrawLine()); }

Routine SkillNexaArdo::IEStartDrawLine() {
  co_await Seconds(kStepSeconds);
  // The test comes before the step, so the last step may overshoot: from 0, 21 steps of 1.2 end at
  // 25.2. The hit box, tested the same way, would stop after 13 steps at 15.6.
  while (line->points.at(1).x < maxZ) {
    if (coll2D && coll2D->offset.x < kFarthestHitBox) coll2D->offset.x += kHitBoxStep;
    line->points[1].x += value_crease;
    co_await Seconds(kStepSeconds);
  }
  co_await Seconds(kHoldSeconds);
  // The width can end a little below zero: 0.55 takes six steps and finishes near -0.05.
  while (line->endWidth > 0) {
    line->endWidth -= kThinningStep;
    line->startWidth = line->endWidth;
    co_await Seconds(kStepSeconds);
  }
}

}  // namespace brawlora
