// The numbers and locks of the computer's fighter, and the steps of which its behaviour is made.
#pragma once

#include "battle/fighters/fighter_behaviour.h"

namespace brawlora {

class BaseEnemy : public FighterBehaviour {
 public:
  /// Its number in the game mode's own list. Skills choose their variants by it.
  int Id = 0;
  float maxKI = 0;
  /// Each says that the attack has been started in the present attack state, and is cleared when that ends.
  bool IsOnMeleeAtk = false, IsOnSkill1 = false, IsOnSkillPower1 = false, IsOnSkillPower2 = false;

  TargetType GetTarget() const override { return TargetType::Enemy; }
  /// It stands to the left of the hero.
  bool IsScaleCheck() const { return Facing() > 0; }
  void GetAngleWithPlayer(bool isCheck) { TiltToOpponent(isCheck); }
  /// Never leaves less than nothing.
  void SpendKi(float amount) { Ki = std::max(Ki - amount, 0.0f); }

  /// Puts the fighter on its feet, doing nothing.
  virtual void InitInfor() { StandDown(); }
  virtual void OnTeleport() = 0;
  virtual void OnAppear() = 0;
  virtual void OnHit() = 0;
  virtual void OnHitFalling() = 0;

 protected:
  /// The seconds of a light hit and of getting up.
  static constexpr float RateHit = 0.5f, RateStandUp = 0.6f;

  /// To the hero, as of the last tick.
  float distanceToPlayerX = 0, distanceToPlayerY = 0;
};

}  // namespace brawlora
