// Power skill 1 of every fighter. Its basic form is a charged energy beam, but one component serves all the fighter
// kinds: beams of several looks, an orb, a seed thrown past the opponent, a ray, energy balls, a dash through the
// opponent and a volley of darts (see power1_variants.h for which kind fires what). The owner pays the Ki and calls
// `ActiveSkill`; the charge and the release then run for the times of the skill's row, and the owner's animator calls
// `OnSkill` as it enters and leaves its charging state and `OnAction` as it enters its releasing one.
//
// Objects that the charge puts up wait in the hands until the release. The owner's hit reset destroys them.
#pragma once

#include "battle/projectiles/base_skill.h"
#include "battle/skills/base_active_skill.h"
#include "battle/skills/power1/power1_variants.h"

namespace brawlora {

class SkillPower1Moltar;

class ActiveSKillNexa_Ardo : public BasePowerSkill {
 public:
  /// The objects deal this many times the owner's damage base, the volley's darts once each.
  static constexpr float kDamageShare = 4, kVolleyShare = 1;
  /// Charge times that replace the row's: some heroes' on both sides, and the pale Solmar's as an opponent.
  static constexpr float kQuickCharge = 0.5f, kPaleSolmarCharge = 0.8f;
  static constexpr int kPaleSolmar = 63;
  /// The dash ends this far beyond the opponent, after this long a unit of its way, and is held this long.
  static constexpr float kDashBeyond = 2, kDashSecondsPerUnit = 0.01f, kDashHold = 0.5f;
  /// The seed flies to this far beyond the opponent, this long a unit of its way.
  static constexpr float kThrowBeyond = 10, kThrowSecondsPerUnit = 0.04f;
  static constexpr int kVolleyDarts = 7;
  static constexpr float kVolleyGap = 0.1f;

  /// The object of the present use: spawned, or the dash's hit box on the fighter.
  Ref<GameObject> objSkill;
  Ref<SkillPower1Moltar> scrPower1Moltar;
  /// Where the dash started.
  Vec2 posSave{};

  void ActiveSkill() override;
  void OnSkill(bool _isValue) override;
  void OnAction() override;
  void Interrupt() override;

 private:
  void OnFinished() override;

  /// The dimming, the close-up and the sound of a charge.
  void ShowPresentation() const;
  void ShowChargeGlow(bool shown) const;
  /// Takes a template from the pool, makes it the owner's object of the present use, and sets it up.
  GameObject& Prepare(int skillTemplate, int hitEffect, Vec2 at, float share = kDamageShare);
  void SetUp(BaseSkill& skill, int hitEffect, float share, bool turnsOffCollider = true) const;
  Vec2 PowerAnchor() const;

  void FireBeam(const Power1Shot& shot);
  void Dash();
  void Throw();
  Routine IEdelayEndAction(float _time);
  Routine IEActiveSkillDremm();
  /// The lesson's opponent walks up to the hero after the energy wave, and the lesson goes on.
  Routine IEWaitOpenTut();

  /// The dash's tween, which an interruption stops where the fighter is.
  Tween dash_;
};

/// The height at `x` of the line through `from` and `to`. Level with each other in x, the line is taken as flat at
/// the height of `to`.
float HeightOnLine(Vec2 from, Vec2 to, float x);

}  // namespace brawlora
