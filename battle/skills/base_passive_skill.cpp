/*
 * Copies one table row into the component, then runs its active time and its cooldown as two
 * timers that start together.
 */
#include "battle/skills/base_passive_skill.h"

#include "battle/match/game_manager.h"
#include "battle/skills/base_active_skill.h"

namespace brawlora {

void BasePassiveSkill::Init(Component& owner, TypePassiveSkill type) {
  charController = owner;
  const InforPassiveSkill& row = GameManager::GetInfoPassiveSkill(type);
  ID = row.Id;
  Name = row.Name;
  ValuePassive = row.valuePassive;
  TimeRemaining = row.TimeRemaining;
  TimeCoolDown = row.TimeCooldown;
  ValueCondition = row.ValueCondition;
}

void BasePassiveSkill::ActiveSkill() {
  if (!isCooldown && !isActive) isActive = isCooldown = true;
}

// Each flag clears when its own time is up, so the skill can end long before ActiveSkill takes
// effect again.
void BasePassiveSkill::Update() {
  if (isActive && RunsOut(timerActive, TimeRemaining)) isActive = false;
  if (isCooldown && RunsOut(timerCooldown, TimeCoolDown)) isCooldown = false;
}

}  // namespace brawlora
