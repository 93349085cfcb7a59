// The base of the four skills on a fighter's object. It holds the skill's row of the table and its owner; one class
// serves both sides. The owner checks its state and pays the Ki before it starts a skill, and follows the skill's
// flags by itself.
#pragma once

#include "battle/fighters/health.h"
#include "foundation/data/enums.h"

namespace brawlora {

class BaseEnemy;
class CharController;
class EnemyController;
class FighterBehaviour;

class BaseActiveSkill : public Component {
 public:
  // From the row. Times are seconds.
  int Id = 0;
  float Damage = 0, KiUsing = 0;
  float TimeSkillCharge = 0, TimeSkillRate = 0, TimeCooldown = 0;
  int IndexPrefabsSkill = 0, IndexPrefabsHit = 0;
  TypeActiveSkill types{};

  /// The active phase of the melee or the blast runs.
  bool IsActive = false;
  /// It refuses to start. Only the hero's skills cool down.
  bool IsCooldown = false;

  /// The owner, and the same again as the one of the two that it is; the other is absent.
  Ref<FighterBehaviour> fighter;
  Ref<CharController> controller;
  Ref<EnemyController> enemyController;
  TargetType targetType = TargetType::Player;

  void InitCharacter(CharController& hero, TypeActiveSkill type);
  void InitEnemy(EnemyController& enemy, TypeActiveSkill type);
  virtual void ActiveSkill() {}
  /// Ends the present use at once, with the routines of this component. The cooldown goes on.
  virtual void Interrupt();

 protected:
  bool IsHero() const { return targetType == TargetType::Player; }
  /// Called at the end of each set-up.
  virtual void SetupSkill() {}
  /// One tick of the phases. It is not called while the match is paused.
  virtual void Step() {}
  /// Starts the cooldown if the owner is the hero. It then runs out by itself.
  void StartCooldown();
  /// For the enemy's skills, once a use has ended: clears the lock that the enemy set when it started the skill, and
  /// gives the enemy back to its AI. Nothing for the hero.
  void HandBackToAI(bool BaseEnemy::* lock) const;

 private:
  void Init(FighterBehaviour& owner, TypeActiveSkill type);
  void Update() final;

  float timerCooldown = 0;
};

/// A skill with a charge and a release. The owner's animator follows the two flags, and its states call `OnSkill` and
/// `OnAction`, once for each use.
class BasePowerSkill : public BaseActiveSkill {
 public:
  bool isCharging = false, isSkilling = false;

  /// The owner's animator entered (true) or left its charging state. Power skill 2 only hears of the entry.
  virtual void OnSkill(bool /*isValue*/) {}
  /// It entered its releasing state.
  virtual void OnAction() {}
  /// The owner was hit, in a use or not. Routines go on. Override it to remove what the skill has put up besides the
  /// owner's `objSkill`s.
  void Interrupt() override;

 protected:
  /// Begins the charge as the owner's power skill 0 or 1, and starts the cooldown.
  void BeginCharge(int slot);
  /// The release has run its time. The enemy's lock has been cleared and its AI reset.
  virtual void OnFinished() {}

 private:
  void Step() override;

  int slot_ = 0;
  float timeChargeSkill = 0, timeSkill = 0;
};

/// Adds this tick's game time to the timer. Once that exceeds `seconds` it goes back to 0, and the answer is true.
bool RunsOut(float& timer, float seconds);

}  // namespace brawlora
