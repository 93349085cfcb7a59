/*
 * Set-up turns the object towards the opponent and lets it grow to full scale; Action enables the
 * hit box and starts the coroutine that lengthens both lines together. That coroutine also
 * destroys the object, and set-up schedules no other end. The first line is required, while the
 * second line and the hit box may be absent.
 */
#include "battle/projectiles/ultimate_brevan.h"

#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/fighters/hero/char_controller.h"
#include "engine/draw/line.h"
#include "engine/physics/collider.h"
#include "foundation/core/utils.h"

namespace brawlora {
namespace {

constexpr float kGrowSeconds = 0.5f, kGrowDelay = 0.3f;
constexpr float kStepSeconds = 0.01f, kHoldSeconds = 1;
/// The hit box goes no farther out than this, and moves by this much in a step.
constexpr float kFarthestHitBox = 40, kHitBoxStep = 1.1f;

}  // namespace

float UltimateBrevan::TurnFor(float a) {
  constexpr float kRightAngle = 90;
  // Bearings within 180 either way give turns within 90 either way: -30 gives 60, 120 gives 30,
  // -90 gives 0 and -120 gives -30.
  return a > -kRightAngle ? std::abs(kRightAngle - std::abs(a)) : -std::abs(std::abs(a) - kRightAngle);
}

void UltimateBrevan::SetUp(const FighterBehaviour& thrower) {
  DOScaleObject(1, kGrowSeconds, kGrowDelay);
  Owner().tag = types == TargetType::Player ? Tag::kHeroPower2 : Tag::kEnemyPower2;
  Owner().rotation = TurnFor(Utils::GetAngleFromTwoPosition(thrower.Position(), thrower.Opponent().Position()));
}

void UltimateBrevan::Init(CharController& _char, const SkillHitParams& hit) {
  BaseSkill::Init(_char, hit);
  types = TargetType::Player;
  SetUp(_char);
}

void UltimateBrevan::InitEnemy(EnemyController& _enemy, const SkillHitParams& hit) {
  BaseSkill::InitEnemy(_enemy, hit);
  types = TargetType::Enemy;
  SetUp(_enemy);
}

void UltimateBrevan::Action() {
  if (coll2D) coll2D->SetEnabled(true);
  Run(IEStartDrawLine());
}

Routine UltimateBrevan::IEStartDrawLine() {
  co_await Seconds(kStepSeconds);
  // The first line alone decides when growth stops. From 0 it takes 20 steps of 2 to reach 40, in
  // which a hit box starting at 0 moves out 22, well short of its own limit.
  while (line->points.at(1).x < maxZ) {
    if (coll2D && coll2D->offset.x < kFarthestHitBox) coll2D->offset.x += kHitBoxStep;
    line->points[1].x += value_crease;
    if (line1) line1->points.at(1).x += value_crease;
    co_await Seconds(kStepSeconds);
  }
  co_await Seconds(kHoldSeconds);
  Owner().Destroy();
}

}  // namespace brawlora
