/*
 * Action aims the ray, switches on its light and hit box, and sets the flag that lets Update count
 * its life. The target comes from the GameManager, where objTarget1 stands for the hero and
 * objTarget2 for the enemy, so set-up needs a live match.
 */
#include "battle/projectiles/skill_power1_sarvi.h"

#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/fighters/hero/char_controller.h"
#include "battle/match/game_manager.h"
#include "battle/skills/base_active_skill.h"
#include "engine/time/time.h"

namespace brawlora {

void SkillPower1Sarvi::Init(CharController& _char, const SkillHitParams& hit) {
  BaseSkill::Init(_char, hit);
  types = TargetType::Player;
  Owner().tag = Tag::kHeroPower1;
  objTarget = GameManager::Instance()->objTarget2;
}

void SkillPower1Sarvi::InitEnemy(EnemyController& _enemy, const SkillHitParams& hit) {
  BaseSkill::InitEnemy(_enemy, hit);
  types = TargetType::Enemy;
  Owner().tag = Tag::kEnemyPower1;
  objTarget = GameManager::Instance()->objTarget1;
}

void SkillPower1Sarvi::Action() {
  isActive = true;
  if (objLight) objLight->SetActive(true);
  AimAt(Owner(), objTarget.Get());
  SetColliderOn(true);
}

void SkillPower1Sarvi::Update() {
  // The clock is not even consulted before Action, because the first test cuts the second off;
  // waiting in the hand costs no life.
  if (!isActive || !RunsOut(timeDur, kLive)) return;
  Owner().rotation = 0;
  SetColliderOn(false);
  Owner().Destroy();
  isActive = false;
}

}  // namespace brawlora
