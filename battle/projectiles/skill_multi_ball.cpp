/*
 * One coroutine per ball, all started by Action, moves its ball along an x curve and a y curve,
 * while Update times the volley as a whole. The routines share distCovered, which each of them
 * rewrites from the clock, so the balls keep level in curve time. Whichever ending comes first
 * takes the object that holds them all.
 */
#include "battle/projectiles/skill_multi_ball.h"

#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/fighters/hero/char_controller.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/pool.h"
#include "engine/time/ease.h"
#include "engine/time/time.h"

namespace brawlora {
namespace {

/// Where the balls run to, how soon, and how high each may rise on the way.
constexpr float kReach = 25, kReachTime = 0.5f, kLevelTime = 0.35f, kHighestRise = 2.5f;
constexpr float kCurveEnd = 1;

}  // namespace

void SkillMultiBall::Init(CharController& _char, const SkillHitParams& hit) {
  BaseSkill::Init(_char, hit);
  types = TargetType::Player;
  objTarget = FighterObject(TargetType::Enemy);
}

void SkillMultiBall::InitEnemy(EnemyController& _enemy, const SkillHitParams& hit) {
  BaseSkill::InitEnemy(_enemy, hit);
  // Without these the enemy's volley would count as the hero's and fly at the enemy itself.
  types = TargetType::Enemy;
  objTarget = FighterObject(TargetType::Player);
}

void SkillMultiBall::Action() {
  AimAt(Owner(), objTarget.Get());
  isAction = true;
  for (int i = 0; i < std::ssize(arrobjSkill); ++i) Run(singleHit(i));
}

Routine SkillMultiBall::singleHit(int index) {
  Ref<GameObject> ball = arrobjSkill.at(std::size_t(index));
  const Vec2 from = ball->position, first = arrobjSkill.front()->position;
  const Curve x{{0, from.x}, {kReachTime, first.x + kReach}};
  Curve y{{0, from.y}, {kLevelTime, first.y}};
  // The rise is counted from the ball's own start, so it adds between 0 and 2.5. arrPosY needs an
  // entry for each ball, because at() throws on a missing one.
  y.AddKey(arrPosY.at(std::size_t(index)), from.y + kHighestRise * Random().Range(0.0f, 1.0f));
  const double start = Time::Elapsed();
  distCovered = 0;
  while (distCovered < kCurveEnd) {
    // At the default speed of 0.3 the curves would need 1 / 0.3 = 3.3 s, so the 1.4 s limit in
    // Update ends the throw first; a speed above about 0.71 turns that round.
    distCovered = float(Time::Elapsed() - start) * speed;
    const Vec2 next{x.Evaluate(distCovered), y.Evaluate(distCovered)};
    const Vec2 step = next - ball->position;
    // A step of zero length has no angle, so the ball keeps its rotation.
    if (Length(step) > 0) ball->rotation = AngleOf(step);
    ball->position = next;
    co_await NextTick();
  }
  Owner().Destroy();
}

void SkillMultiBall::Update() {
  if (Input::WasPressed(KeyCode::Space)) Action();
  if (!isAction) return;
  timeAction += Time::Delta();
  if (timeAction <= kLife) return;
  // Both are reset before the object goes back, so that a reused one waits for its next Action and
  // then gets its full time.
  isAction = false;
  timeAction = 0;
  Pool::Recycle(Owner());
}

}  // namespace brawlora
