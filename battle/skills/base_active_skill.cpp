/*
 * Sets skills up from their table rows and runs their clocks. `Update` gives each tick first to
 * the skill's own `Step` and then to the cooldown, both timed by `RunsOut`. A power skill goes
 * from `BeginCharge` through charging and releasing to `OnFinished`, unless `Interrupt` drops it
 * on the way.
 */
#include "battle/skills/base_active_skill.h"

#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/fighters/hero/char_controller.h"
#include "battle/match/game_manager.h"

namespace brawlora {

bool RunsOut(float& timer, float seconds) {
  timer += Time::Delta();
  if (timer <= seconds) return false;
  // The excess is dropped, not carried over: with a limit of 0.2 and ticks of 0.15, the second
  // tick reaches 0.3 and the timer restarts from 0.
  timer = 0;
  return true;
}

void BaseActiveSkill::InitCharacter(CharController& hero, TypeActiveSkill type) {
  controller = hero;
  Init(hero, type);
}

void BaseActiveSkill::InitEnemy(EnemyController& enemy, TypeActiveSkill type) {
  enemyController = enemy;
  Init(enemy, type);
}

void BaseActiveSkill::Init(FighterBehaviour& owner, TypeActiveSkill type) {
  fighter = owner;
  targetType = owner.GetTarget();
  types = type;
  const InforActiveSkill& row = GameManager::GetInfoActiveSkill(type);
  Id = row.id;
  Damage = row.damage;
  KiUsing = row.kiUsing;
  TimeSkillCharge = row.timecChargeRate;
  TimeSkillRate = row.timeSkillRate;
  TimeCooldown = row.timeCooldown;
  IndexPrefabsSkill = row.indexPrefabsSkill;
  IndexPrefabsHit = row.indexPrefabsHit;
  // Last, so that an override can read the owner, the side and the whole row.
  SetupSkill();
}

void BaseActiveSkill::Interrupt() {
  IsActive = false;
  StopAllRoutines();
}

void BaseActiveSkill::StartCooldown() {
  IsCooldown = IsHero();
  timerCooldown = 0;
}

void BaseActiveSkill::HandBackToAI(bool BaseEnemy::* lock) const {
  if (IsHero() || !enemyController) return;
  enemyController.Get()->*lock = false;
  enemyController->FinishAction();
}

void BaseActiveSkill::Update() {
  if (!fighter || GameManager::Instance()->isPaused) return;
  Step();
  if (IsCooldown && RunsOut(timerCooldown, TimeCooldown)) IsCooldown = false;
}

void BasePowerSkill::BeginCharge(int slot) {
  slot_ = slot;
  fighter->powerSkillCount = slot;
  isCharging = true;
  StartCooldown();
}

void BasePowerSkill::Interrupt() {
  isCharging = isSkilling = false;
  timeChargeSkill = timeSkill = 0;
}

void BasePowerSkill::Step() {
  // The tick that ends the charge falls through and also counts as the first of the release.
  if (isCharging && RunsOut(timeChargeSkill, TimeSkillCharge)) {
    isCharging = false;
    isSkilling = true;
  }
  if (!isSkilling || !RunsOut(timeSkill, TimeSkillRate)) return;
  isSkilling = false;
  // Before `OnFinished`, so the enemy's AI is already free when a subclass reacts.
  HandBackToAI(slot_ == 0 ? &BaseEnemy::IsOnSkillPower1 : &BaseEnemy::IsOnSkillPower2);
  OnFinished();
}

}  // namespace brawlora
