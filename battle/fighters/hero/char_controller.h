// The fighter that the player steers: its set-up for the game mode, its movement and actions, how it takes hits, and
// its special, which is either a damage boost or a swap for the giant ape. The one in play is
// `GameManager::charController`.
#pragma once

#include "battle/fighters/hero/base_player.h"
#include "foundation/data/data_ingame.h"

namespace brawlora {

class CharController : public BasePlayer {
 public:
  /// What the Berserker and Last Chance items build on, and what a boost returns to.
  float damageSaved = 0, incPowerKISaved = 0;
  /// The combo's finisher is being played.
  bool isSpecialMeleeAtk = false;
  bool isActiveComboOfGod = false;
  /// All the HP lost in this match.
  float hpLostTeammate = 0;

  // What the star missions ask about.
  bool isUsedMelee = false, isUsedSkill1 = false, isUsedSkillPower1 = false, isUsedSkillPower2 = false,
       isUsedSkillTele = false;
  SkillType skillTypeUsing = SkillType::Melee;

  // The special.
  BreakThroughData dataBreak;
  /// Those started in this match, and those allowed.
  int indexUseBreak = 0, limitUseBreak = 0;
  /// The seconds that it still lasts.
  float timerDuringBreak = 0;

  /// It stands to the right of the enemy.
  bool IsScalecheck() const { return Facing() < 0; }
  void GetAngleWithEnemy(bool isCheck) { TiltToOpponent(isCheck); }
  /// White, or the tint that some heroes have in the review presentation.
  Color RestingColor() const;

  // Setting up and moving (char_controller.cpp).
  /// Sets the selected hero up for the game mode. It must be `GameManager::charController` by now.
  void Init() override;
  void UpdatePlayer() override;
  void Movement(MoveType moveType);
  void Move(Vec2 direction) override;
  void OnIdle();

  // The buttons (char_controller_actions.cpp).
  void Block(bool isCheck) override;
  /// One tick of charging, or its end.
  void OnChargeKI(bool isCheck) override;
  void OnMeleeAtk() override;
  void OnSkillSpam() override;
  void OnSkillPower1() override;
  void OnSkillPower2() override;
  void OnTeleport() override;
  /// The roll after each skill that is paid for. The tower's Destruction item makes the strike more likely.
  bool DrawsDestruction() const;
  void OnSkillDestruction();

  // Being hit (char_controller_damage.cpp).
  void TakeDamage(const Hit& hit) override;
  void OnHit() override;
  void OnHitFalling() override;
  void OnActiveComboOfGod();
  /// Gets up from death where it lies, with so many hit points.
  void Revive(float hp);

  // The special (char_controller_special.cpp).
  void OnUsingSkillBreak();
  float OnGetIncreaseDamage(float damage) const;
  /// Ends the special now, in whatever stage it is. After this call on an ape, the hero is in play again.
  void EndSpecial();

 protected:
  void Start() override;
  void UpdateAnimator() override;

 private:
  /// What stopping a skill costs, and so the least Ki with which a block can be raised.
  static constexpr float kKiToBlockSkill = 10;

  HeroID SpecialOwner() const override { return characterData.id; }
  void OnMeleeContact(Vec2 point) override;
  void OnSpecialMeleeContact(Vec2 point) override;
  void OnLanded() override;
  void OnCheckReset() override;
  void StandDown() override;

  void ApplyGameMode();
  void ReadControls();
  bool CanMove() const;
  /// The joystick or a move key was let go.
  void LetGoOfTheMove();
  void MoveSideways(float side);

  bool CanStart(const BaseActiveSkill& skill) const;
  bool CanStartPower(const BaseActiveSkill& skill) const;
  bool Pay(float ki, SkillType skill);
  void Record(SkillType skill);
  void Launch(BaseActiveSkill& skill);
  Routine IETeleport(float seconds);

  void RunReactionTimers();
  void LoseHp(float amount);
  void OnCheckPercentDecHP();
  void CountEnemyHits(int hits) const;
  void Die();

  bool IsApeSpecial() const { return characterData.skillId == SkillSpecialID::Gorvan; }
  Routine IEShowGorvan(bool isForGorvan);
  void SetTransforming(bool transforming);
  void StartSpecialTime();
  void BecomeApe();
  void HandOverTo(CharController& other);
  void RunSpecialTime();
  void StopSpecialTime();
  Routine OnEndGorvanSkill();

  bool isSetUp_ = false;
  /// The joystick's axes.
  Vec2 stick_{};
  /// The second half of a teleport, in which the hero strikes.
  bool isTeleportStrike_ = false;
  float timerComboOfGod = 0;
  /// False from the press of the special until all of it is over.
  bool isEndUsingBreak = true;
  RoutineHandle specialRoutine_;
};

}  // namespace brawlora
