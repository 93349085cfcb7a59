// The numbers of the fighter that the player steers, and the operations that the controls call on it.
#pragma once

#include "battle/fighters/fighter_behaviour.h"
#include "foundation/data/character_data.h"

namespace brawlora {

class BasePlayer : public FighterBehaviour {
 public:
  float MaxKi = 0;
  float Damage = 0;
  CharacterData characterData;
  InforRateCharacter inforRateHit, inforRateStandUp;
  /// The tower's support items.
  bool isBloodThirst = false, isBerseker = false, isLastChance = false, isComboOfGod = false, isDestruction = false;

  TargetType GetTarget() const override { return TargetType::Player; }
  float DamageBase() const override { return Damage; }

  /// Takes the numbers of the fighter kind's record.
  virtual void Init();
  virtual void Move(Vec2 direction) = 0;
  virtual void Block(bool isCheck) = 0;
  virtual void OnHit() = 0;
  virtual void OnMeleeAtk() = 0;
  virtual void OnSkillSpam() = 0;
  virtual void OnSkillPower1() = 0;
  virtual void OnSkillPower2() = 0;
  virtual void OnTeleport() = 0;
  virtual void OnHitFalling() = 0;
  virtual void UpdatePlayer() = 0;
  virtual void OnChargeKI(bool isCheck) = 0;
};

}  // namespace brawlora
