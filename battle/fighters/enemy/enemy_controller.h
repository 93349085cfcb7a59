// The computer's fighter in every game mode. A small state machine waits, then draws whether to move, attack or charge
// Ki; an attack is drawn by the weights of the fighter's style. The one in play is `GameManager::enemyController`.
#pragma once

#include "battle/fighters/enemy/base_enemy.h"
#include "foundation/data/data_ingame.h"

namespace brawlora {

// clang-format off
BRAWLORA_ENUM(AIState, int,
              NormalState, CloseState, BlockState, HitState, HitFallingState, MeleeState, Skill1State,
              SkillPower1State, SkillPower2State, TeleportState, ResetAI, MoveState, AttackState, RegenKI, DieState,
              Appear, None);
// clang-format on

/// How likely each attack is. The weights need not add up to anything.
struct AttackWeights {
  float melee = 20, skill1 = 20, power1 = 20, power2 = 20, teleport = 20;

  bool operator==(const AttackWeights&) const = default;
};

class EnemyController : public BaseEnemy {
 public:
  AIState aiState = AIState::NormalState;
  AIStyle aiStyle = AIStyle::None;
  /// What its punch takes from the hero, and what its skills multiply.
  float damesSkill = 0;
  /// It neither decides nor moves.
  bool isFeeze = false;
  /// The last weighted choice. While `gotRandom` is set, the next decision takes it instead of drawing.
  int storeRandom = 0;
  bool gotRandom = false;
  /// The style's weights of the five attacks, which `CheckAIStylePvp` sets, and those of the last attack choice.
  AttackWeights probs, rates;
  /// The row that the PvP bot has drawn for its special, and the seconds that its special lasts.
  int indexBreakThrough = 0;
  BreakThroughData dataBreakThrough;
  float limitTimeBreak = 0;

  float DamageBase() const override { return damesSkill; }

  // Setting up (enemy_controller_setup.cpp).
  /// Takes its numbers from the game mode.
  void InitInfor() override;

  // Deciding (enemy_controller_ai.cpp).
  /// For a skill that has ended: goes to `ResetAI`, unless the fighter is knocked down or dead by now.
  void FinishAction();
  /// May dodge the power skill that the hero has begun.
  void OnAppear() override;
  /// Takes the style's weights of the five attacks from `aiStyle`.
  void CheckAIStylePvp();
  void SetProbs(const AttackWeights& weights) { probs = weights; }
  /// The style's weights, with those of the attacks that its Ki cannot pay for handed on to the others.
  AttackWeights AffordableAttacks(bool isFar) const;
  /// The ape-planet boss's weights, which its style alone decides.
  AttackWeights OnSetRateApePlanet() const;
  /// A whole number from 0 to 100.
  static float ReturnRandom();

  // Acting (enemy_controller_actions.cpp).
  void OnMeleeAtk();
  void OnSkill1Spam();
  void OnSkillPower1();
  void OnSkillPower2();
  void OnTeleport() override;
  /// Starts a move to a point.
  void MoveTo(Vec2 target, MoveType direction);
  /// Glides to a point in the pose of moving forward, outside the state machine, and then calls back.
  void Approach(Vec2 target, float seconds, Callback arrived);
  /// Ends the pose of moving.
  void MoveEnd() const { ShowRest(); }
  /// Drops the move or the melee under way.
  void OnReset(bool isResetAI);

  // Being hit (enemy_controller_damage.cpp).
  void TakeDamage(const Hit& hit) override;
  void OnHit() override;
  void OnHitFalling() override;
  void OnBloodthirst();

  // The PvP bot's special (enemy_controller_special.cpp).
  /// Does nothing outside a running PvP match, or while the last special lasts.
  void OnUsingSpecialSkill();

 protected:
  /// Everything that the fighter does in one tick.
  void Tick();
  bool IsSetUp() const { return isSetUp_; }

 private:
  /// Beyond these distances along x the hero counts as far, for attacks and for moves.
  static constexpr float changeStateTolerence = 3, thresholdX = 3;

  HeroID SpecialOwner() const override;
  void OnMeleeContact(Vec2 point) override;
  void OnSpecialMeleeContact(Vec2 point) override { TakeDamage(SpecialMeleeHit(point)); }
  void OnLanded() override;
  void OnCheckReset() override;
  void StandDown() override;

  void SetUpStory();
  void SetUpVersus();
  void SetUpFromHero(HeroID id, float level, float factor);
  void ChooseBlast(bool hasSword);
  void SetUpOtherMode();
  void DrawBreakThrough();
  void SetUpApePlanet();

  void States();
  void DieState();
  void BlockStates();
  void HitFallingState();
  void ResetAI();
  void AiAgent();
  int DrawDecision() const;
  void DecideToRegenerate();
  void StartRegeneration();
  void OnRegenKi();
  void StopRegeneration();
  void OnMove();
  void OnAttack();
  void GetUp();
  void UpdateEnemy();
  void CheckDirection();
  Routine Evade();
  void AppearMove();

  /// The step of the move under way. Each of the four runs only while its move does.
  void Movement();
  void MoveForward();
  void MoveBack();
  void MoveUp();
  void MoveDown();
  void Move();
  void FinishMove();
  void StopMoving();
  void BackOff();
  void UseSkill(BaseActiveSkill& skill, bool& lock, float cost, AIState whenDown);
  Routine IETeleport();

  void React(bool isHeavy);
  bool TryParry(Vec2 point);
  void DropEverything();
  void CountHeroHits(int hits) const;
  void LoseHp(float damage);
  void OnCheckComboOfGod() const;
  bool SurvivesHit();
  void Die();
  void ShowHp() const;

  Routine TaskUsingSpecialSkill();
  /// Gives the controls back, if the special was still being charged.
  void CancelSpecialCharge();
  void BecomeApe();
  void ResumeFight();
  void RunSpecialTime();
  void OnEndSkillSpecial();
  void HandOverTo(EnemyController& other);

  bool isSetUp_ = false;
  /// A decision is due.
  bool inititiateAI = false;
  float nrmTimer = 0, closeTimer = 0, blockTimer = 0, nrmTimerTele = 0;
  /// How long it has lain on the ground after the flight of a knock-down.
  float timerDelayStandUp = 0;
  /// The move under way, `None` when there is none, and where it leads.
  MoveType moveType = MoveType::None;
  Vec2 vtDir{};
  /// It has backed away from a punch, and answers at the end of its moves.
  bool isMoveWhenHitting = false;
  /// A regeneration runs, up to this much Ki.
  bool isOnRegenKi = false;
  float rateKiRegen = 0;
  float timerUsingBreak = 0;
  RoutineHandle evasion_, teleport_, specialStart_;
  Tween approach_;
};

/// The component on an enemy's object: it ticks the fighter unless the match is paused.
class EnemyView : public EnemyController {
 private:
  void Start() override;
  void Update() override;
};

}  // namespace brawlora
