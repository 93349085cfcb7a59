/*
 * Both Init paths store the caster's side in `types` before SetUp, which reads it to choose the
 * tag and the opponent. SetUp leaves the collider off and the flight flag down while the object
 * scales. Action then opens the collider, fixes one direction and raises the flag that lets Update
 * move the orb. IEStartAction is the other ending: it plays out on its own waits and needs no
 * flight.
 */
#include "battle/projectiles/ultimate_moltar.h"

#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/fighters/hero/char_controller.h"
#include "battle/projectiles/skills_movement.h"
#include "battle/projectiles/ultimate_ardo.h"
#include "battle/skills/base_active_skill.h"
#include "engine/time/time.h"

namespace brawlora {
namespace {

constexpr float kSwellSeconds = 1;
constexpr float kSmallSize = 1.5f, kFullSize = 4;
constexpr float kLaunchBack = 1;

}  // namespace

void UltimateMoltar::SetUp(Characters kind) {
  SetColliderOn(false);
  Owner().tag = types == TargetType::Player ? Tag::kHeroPower2 : Tag::kEnemyPower2;
  objTarget = FighterObject(types == TargetType::Player ? TargetType::Enemy : TargetType::Player);
  speed = kSpeed;
  isActiveSkill = false;
  // `isForCharHelp` is read once, here, so it must be set before Init. It counts on the hero's
  // side alone, while Hexor's orb is small on both sides.
  const bool isSmall = kind == Characters::Hexor || (types == TargetType::Player && isForCharHelp);
  DOScaleObject(isSmall ? kSmallSize : kFullSize, kSwellSeconds, 0);
}

void UltimateMoltar::Init(CharController& _char, const SkillHitParams& hit) {
  BaseSkill::Init(_char, hit);
  types = TargetType::Player;
  SetUp(_char.character);
}

void UltimateMoltar::InitEnemy(EnemyController& _enemy, const SkillHitParams& hit) {
  BaseSkill::InitEnemy(_enemy, hit);
  types = TargetType::Enemy;
  SetUp(_enemy.character);
}

void UltimateMoltar::Action() {
  SetColliderOn(true);
  // The aim is taken from one unit to the left, though the orb itself stays put: at x 5 the
  // direction is worked out from x 4. Without an opponent it flies along +x.
  const Vec2 from = Owner().WorldPosition() - Vec2(kLaunchBack, 0);
  vtMoves = objTarget ? FlightDirection(from, AimPoint(*objTarget), Thrower()) : Vec2(1, 0);
  isActiveSkill = true;
}

void UltimateMoltar::Update() {
  if (!isActiveSkill) return;
  Vec2& at = Owner().position;
  // The direction is not worked out again in flight. With (1, 0) at speed 20, a step of 0.05 s
  // moves the orb 1 unit.
  at += vtMoves * speed * Time::Delta();
  if (std::abs(at.x) > SkillsMovement::kOutOfArena || std::abs(at.y) > SkillsMovement::kOutOfArena) Owner().Destroy();
}

Routine UltimateMoltar::IEStartAction() {
  constexpr float kOpen = 0.1f, kHold = 0.3f, kShrinkSeconds = 0.3f, kLinger = 0.7f;
  SetColliderOn(true);
  co_await Seconds(kOpen);
  co_await Seconds(kHold);
  if (types == TargetType::Enemy && enemyController) {
    EnemyController& enemy = *enemyController;
    enemy.activeSkillPower2->isSkilling = false;
    enemy.ShowHandEffects(false);
    enemy.IsOnSkillPower2 = false;
    enemy.FinishAction();
  }
  // The tween is not awaited: it ends after 0.3 s of the 0.7 s linger, so the orb stays at scale 1
  // for about 0.4 s before it is destroyed.
  Tween::Scale(Owner(), 1, kShrinkSeconds);
  co_await Seconds(kLinger);
  Owner().Destroy();
}

}  // namespace brawlora
