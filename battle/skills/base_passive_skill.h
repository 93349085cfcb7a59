// A passive skill: a row of the table with an active time and a cooldown. No fighter carries one, and none of the
// four kinds has an effect of its own.
#pragma once

#include <string>

#include "engine/scene/game_object.h"
#include "foundation/data/enums.h"

namespace brawlora {

class BasePassiveSkill : public Component {
 public:
  int ID = 0;
  std::string Name;
  float ValuePassive = 0, TimeRemaining = 0, TimeCoolDown = 0, ValueCondition = 0;
  bool IsCanUse = false;
  Ref<Component> charController;
  bool isActive = false, isCooldown = false;

  virtual void Init(Component& owner, TypePassiveSkill type);
  virtual bool CheckCondition() const { return IsCanUse; }
  /// Starts both timers, unless either runs.
  virtual void ActiveSkill();

 private:
  void Update() override;

  float timerActive = 0, timerCooldown = 0;
};

class PassiveActiveShield : public BasePassiveSkill {};
class PassiveIncDamage : public BasePassiveSkill {};
class PassiveIncMovement : public BasePassiveSkill {};
class PassiveIncRegenKi : public BasePassiveSkill {};

}  // namespace brawlora
