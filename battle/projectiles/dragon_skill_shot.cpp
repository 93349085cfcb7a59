/*
 * Roams a released dragon about the other fighter and then sends it into a dive. `_Init` starts
 * two routines that share `target`: one picks the first roam point, the other waits out the roam,
 * stops the first and takes over `target` for the dive. `Update` flies and turns the object
 * towards that point each frame. The set-up must come before the release, since `Prey` reads the
 * side from `types`.
 */
#include "battle/projectiles/dragon_skill_shot.h"

#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/fighters/hero/char_controller.h"
#include "battle/match/game_manager.h"
#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/scene/pool.h"
#include "engine/services/audio.h"
#include "engine/time/time.h"
#include "foundation/player/variable_system.h"

namespace brawlora {
namespace {

constexpr float kFirstPause = 0.01f, kRoamStepPause = 0.5f;
constexpr float kOnThePoint = 0.00001f;

}  // namespace

void DragonSkillShot::SetHitBoxOn(bool on) const { SetColliderOn(on); }

void DragonSkillShot::Init(CharController& _char, const SkillHitParams& hit) {
  BaseSkill::Init(_char, hit);
  types = TargetType::Player;
  enemyController = GameManager::Instance()->enemyController;
  SetHitBoxOn(false);
}

void DragonSkillShot::InitEnemy(EnemyController& _enemy, const SkillHitParams& hit) {
  BaseSkill::InitEnemy(_enemy, hit);
  types = TargetType::Enemy;
  charController = GameManager::Instance()->charController;
  SetHitBoxOn(false);
}

void DragonSkillShot::Action() { Panic("A dragon is released, not thrown"); }

void DragonSkillShot::_Init() {
  isActive = true;
  isOut = false;
  timeToReachTarget = 0.5f;
  Owner().SetParentInPlace(nullptr);
  // The handle is kept so that the dive can stop the roaming.
  roaming_ = Run(DoAppearDragon());
  Run(DoDisAppearDragon());
  if (audioSource && VariableSystem::IsSound) audioSource->Play();
}

// `types` names the side that threw, so `Player` yields the enemy.
const FighterBehaviour& DragonSkillShot::Prey() const {
  return FighterBehaviour::InPlay(types == TargetType::Player ? TargetType::Enemy : TargetType::Player);
}

void DragonSkillShot::FindTarget() {
  const Vec2 prey = Prey().Center();
  const float across = Random().Range(kRoamLeft, kRoamRight);
  const int upDown = Random().Range(kRoamLow, kRoamHigh + 1);
  target = prey + Vec2(across, float(upDown));
  // Speed grows with distance: 4 units away at `flySpeed` 3 gives 12 units a second, so a straight
  // flight takes a third of a second, inside the 0.5 s limit.
  currentSpeed = flySpeed * Distance(Owner().position, target);
  timeToReachTarget = 0.5f;
}

void DragonSkillShot::MoveToTarget() {
  Vec2& at = Owner().position;
  const Vec2 way = target - at;
  const float step = currentSpeed * Time::Delta();
  // Landing on the target avoids overshoot and keeps a zero-length way out of `Normalized`.
  at = Length(way) <= step ? target : at + Normalized(way) * step;
}

void DragonSkillShot::Update() {
  if (!isActive) return;
  const float dt = Time::Delta();
  GameObject& object = Owner();
  object.position += object.Right() * currentSpeed * dt;
  const float wanted = AngleOf(target - object.position);
  // Capped at the whole remaining angle, so that a long frame cannot turn past it; 0.02 s at speed
  // 10 closes a fifth.
  object.rotation += DeltaAngle(object.rotation, wanted) * std::min(dt * currentRotateSpeed, 1.0f);
  if (isOut) return;
  if (Distance(object.position, target) < kNearRoamPoint) {
    FindTarget();
    return;
  }
  timeToReachTarget -= dt;
  if (timeToReachTarget < 0) FindTarget();
}

Routine DragonSkillShot::DoAppearDragon() {
  co_await Seconds(kFirstPause);
  FindTarget();
  MoveToTarget();
  while (Distance(Owner().position, target) >= kOnThePoint) {
    MoveToTarget();
    co_await Seconds(kRoamStepPause);
  }
}

Routine DragonSkillShot::DoDisAppearDragon() {
  co_await Seconds(RoamSeconds());
  SetHitBoxOn(true);
  isOut = true;
  roaming_.Stop();
  target = Prey().Center();
  // The aim is taken once, so the fighter can leave it; 6 units take 0.3 s.
  const float seconds = Distance(Owner().position, target) * kDiveSecondsPerUnit;
  Tween::Move(Owner(), target, seconds).Ease(Ease::Linear).OnComplete([this] { End(); });
}

void DragonSkillShot2::Init(CharController& _char, const SkillHitParams& hit) {
  DragonSkillShot::Init(_char, hit);
  _Init();
}

// The computer's dragon is released as the hero's is; left unreleased, it would hang where it was put.
void DragonSkillShot2::InitEnemy(EnemyController& _enemy, const SkillHitParams& hit) {
  DragonSkillShot::InitEnemy(_enemy, hit);
  _Init();
}

void DragonSkillShot2::End() { Pool::Recycle(Owner()); }

}  // namespace brawlora
