/*
 * Set-up finds the target, the facing and the direction, and Update then flies the shot at once;
 * Action adds nothing but the sound. The two template flags choose the path: isMoveNormal follows
 * vtMoves, isMoveUp follows the object's own up axis, and with neither the shot stays where it is.
 */
#include "battle/projectiles/skills_movement.h"

#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/fighters/hero/char_controller.h"
#include "engine/scene/pool.h"
#include "engine/services/audio.h"
#include "engine/time/time.h"
#include "foundation/player/variable_system.h"

namespace brawlora {

void SkillsMovement::Init(CharController& _char, const SkillHitParams& hit) {
  BaseSkill::Init(_char, hit);
  types = TargetType::Player;
  SwellIfPemba(_char.character);
  objTarget = FighterObject(TargetType::Enemy);
  SetColliderOn(true);
  // Aiming needs objTarget, so the target is looked up before this.
  if (isRotation) AimAtTarget();
  if (isCheckChangeScale) OnCheckChangeScale(TargetType::Player);
  GetVtMoves();
}

void SkillsMovement::InitEnemy(EnemyController& _enemy, const SkillHitParams& hit) {
  BaseSkill::InitEnemy(_enemy, hit);
  types = TargetType::Enemy;
  objTarget = FighterObject(TargetType::Player);
  if (isRotation) AimAtTarget();
  SwellIfPemba(_enemy.character);
  GetVtMoves();
}

void SkillsMovement::SwellIfPemba(Characters kind) {
  // It grows to size 1 over one second, after a wait of 0.3 s.
  if (kind == Characters::Pemba) DOScaleObject(1, 1, 0.3f);
}

void SkillsMovement::AimAtTarget() { AimAt(Owner(), objTarget.Get()); }

void SkillsMovement::GetVtMoves() {
  // Should both flags be set, Update takes the isMoveNormal branch, and this vector sends the shot
  // straight up in place of the aimed way.
  if (isMoveUp) {
    vtMoves = {0, 1};
    return;
  }
  objTarget = FighterObject(types == TargetType::Enemy ? TargetType::Player : TargetType::Enemy);
  vtMoves = Normalized(AimPoint(*objTarget) - Vec2(0, kAimBelow) - Owner().WorldPosition());
}

void SkillsMovement::OnCheckChangeScale(TargetType side) {
  const float heroX = FighterObject(TargetType::Player).WorldPosition().x;
  const float enemyX = FighterObject(TargetType::Enemy).WorldPosition().x;
  const bool ownerOnTheRight = side == TargetType::Player ? heroX > enemyX : heroX <= enemyX;
  Vec2& scale = Owner().scale;
  // A shape turned to face left is upside down, and a negative y scale rights it. Taking the
  // absolute value first makes the result independent of the sign left by an earlier use: -1 stays
  // -1 for a second leftward throw instead of flipping back.
  scale.y = ownerOnTheRight ? -std::abs(scale.y) : std::abs(scale.y);
}

void SkillsMovement::Action() {
  if (audioSource && VariableSystem::IsSound) audioSource->Play();
}

void SkillsMovement::Update() {
  GameObject& object = Owner();
  const float step = speed * Time::Delta();
  if (isMoveNormal) {
    object.position += vtMoves * step;
    // A shot thrown at a fighter straight above or below never leaves the arena sideways.
    if (std::abs(object.position.x) > kOutOfArena || std::abs(object.position.y) > kOutOfArena) Pool::Recycle(object);
  } else if (isMoveUp) {
    object.position += object.Up() * step;
    if (std::abs(object.position.y) > kOutOfArena) Pool::Recycle(object);
  }
}

}  // namespace brawlora
