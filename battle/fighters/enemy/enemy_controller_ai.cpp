/*
 * Runs the fighter's state machine, one `Tick` at a time. `States` lets the waiting states run out
 * and sets `inititiateAI`; `AiAgent` then chooses between moving, attacking and charging, and the
 * chosen method clears the flag and sets the next state. Finished actions come back through
 * `ResetAI`, which picks a new wait. `storeRandom` and `gotRandom` carry a choice over to the next
 * decision. Distances are refreshed after the decision, so it works with those of the tick before.
 */
#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/match/game_manager.h"
#include "battle/skills/base_active_skill.h"
#include "engine/animation/ghost_trail.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "foundation/core/random_tools.h"
#include "foundation/player/variable_system.h"

namespace brawlora {
namespace {

/// The seconds of the two waiting states and of a block.
constexpr float normalRate = 1, closeRate = 0.5f, blockRate = 1.5f;
/// How long it lies on the ground after the flight of a knock-down.
constexpr float kLieSeconds = 0.5f;
/// Nearer than this it never stops to charge.
constexpr float kTooNearToCharge = 2;
/// A forward move ends this far from the hero.
constexpr float kApproachGap = 2;

// The values are places in the weights of `DrawDecision` and also the two results of `FlipCoin`,
// so either may be stored in `storeRandom`. A 2, above `kAttack`, means charging.
enum Decision { kMove, kAttack };

struct StyleRow {
  AIStyle style;
  AttackWeights weights;
};
// Weights stand in the order melee, first skill, first power skill, second power skill, teleport.
constexpr std::array<StyleRow, 4> kStyles{{{AIStyle::Style1, {40, 10, 10, 10, 30}},
                                           {AIStyle::Style2, {5, 80, 5, 5, 5}},
                                           {AIStyle::Style3, {30, 20, 10, 10, 30}},
                                           {AIStyle::Style4, {10, 10, 35, 35, 10}}}};
constexpr std::array<StyleRow, 6> kBossStyles{{{AIStyle::StyleSpamSkill1, {0, 100, 0, 0, 0}},
                                               {AIStyle::StyleTeleportAndMelee, {50, 0, 0, 0, 50}},
                                               {AIStyle::StyleSkillPower1, {0, 0, 100, 0, 0}},
                                               {AIStyle::StyleSkillPower2, {0, 0, 0, 100, 0}},
                                               {AIStyle::StyleTeleportAndPower1, {0, 0, 50, 0, 50}},
                                               {AIStyle::StyleTeleportAndPower2, {0, 0, 0, 50, 50}}}};
constexpr AttackWeights kOnlyMelee{100, 0, 0, 0, 0}, kOnlyTeleport{0, 0, 0, 0, 100};
/// In the order of the weights.
constexpr std::array kAttackStates{AIState::MeleeState, AIState::Skill1State, AIState::SkillPower1State,
                                   AIState::SkillPower2State, AIState::TeleportState};

// A style without a row gets the default weights, 20 for each attack.
AttackWeights WeightsOf(AIStyle style, std::span<const StyleRow> rows) {
  const auto row = std::ranges::find(rows, style, &StyleRow::style);
  return row == rows.end() ? AttackWeights{} : row->weights;
}

/// Shares one weight out evenly among others.
void HandOn(float& weight, std::initializer_list<float*> heirs) {
  // The sum of the weights is kept: 20 shared among four heirs gives each 5. The weight is cleared
  // only after the loop, which still reads it.
  for (float* heir : heirs) *heir += weight / float(heirs.size());
  weight = 0;
}

int FlipCoin() { return RandomByWeight::RandomTwoElement(50, 50); }

bool IsBossFight() { return VariableSystem::gameMode == GameMode::ApePlanet; }

}  // namespace

void EnemyController::Tick() {
  // This order lets a wait that runs out lead to a decision in the same tick.
  States();
  AiAgent();
  UpdateEnemy();
  CheckDirection();
  // The step under way runs twice in a tick, so the fighter covers twice `MoveSpeed`.
  Movement();
  MoveForward();
  MoveBack();
  MoveDown();
  MoveUp();
}

void EnemyController::States() {
  switch (aiState) {
    case AIState::NormalState:
      if (RunsOut(nrmTimer, normalRate)) inititiateAI = true;
      break;
    case AIState::CloseState:
      if (RunsOut(closeTimer, closeRate)) inititiateAI = true;
      break;
    case AIState::BlockState:
      return BlockStates();
    case AIState::HitFallingState:
      return HitFallingState();
    case AIState::MeleeState:
      return OnMeleeAtk();
    case AIState::Skill1State:
      return OnSkill1Spam();
    case AIState::SkillPower1State:
      return OnSkillPower1();
    case AIState::SkillPower2State:
      return OnSkillPower2();
    case AIState::TeleportState:
      return OnTeleport();
    case AIState::ResetAI:
      return ResetAI();
    case AIState::RegenKI:
      return OnRegenKi();
    case AIState::DieState:
      return DieState();
    default:
      break;
  }
}

/// Held every tick, so that nothing that is still under way can raise a dead fighter.
void EnemyController::DieState() {
  isDie = isFeeze = true;
  OnReset(false);
  isHit = isFalling = isStandUp = false;
}

void EnemyController::UpdateEnemy() {
  ScaleCheck();
  FollowSkills();
  if (isHit && RunsOut(timerHitNormal, RateHit)) {
    isHit = false;
    // A block ends by its own timer in `BlockStates`; going to `ResetAI` here would cut it short.
    if (!isBlock) FinishAction();
  }
  if (isFalling && timerHitFalling > kKnockDownSeconds) ghostTrail->emitting = false;
  if (Input::WasPressed(KeyCode::U)) OnUsingSpecialSkill();
  RunSpecialTime();
}

void EnemyController::CheckDirection() {
  const Vec2 gap = Opponent().Position() - Position();
  distanceToPlayerX = std::abs(gap.x);
  distanceToPlayerY = std::abs(gap.y);
}

void EnemyController::BlockStates() {
  if (isBlock && !RunsOut(blockTimer, blockRate)) return;
  isBlock = false;
  aiState = AIState::CloseState;
}

void EnemyController::HitFallingState() {
  if (isFalling) {
    timerHitFalling += Time::Delta();
    // Without a landing, getting up starts half a second after the flight time is over and takes
    // another 0.6 seconds. `OnLanded` can start it sooner by setting `isStandUp` itself.
    if (timerHitFalling > kKnockDownSeconds) timerDelayStandUp += Time::Delta();
    if (timerDelayStandUp > kLieSeconds && !isDie) {
      ghostTrail->emitting = false;
      isStandUp = true;
      timerHitFalling = timerDelayStandUp = 0;
      isFalling = isBlock;
    }
  }
  if (isStandUp && RunsOut(timerStandUp, RateStandUp)) {
    GetUp();
    aiState = AIState::NormalState;
  }
}

// Leaves `aiState` alone, so a caller that ends a knock-down has to choose the next state.
void EnemyController::GetUp() {
  if (IsDown()) ghostTrail->emitting = false;
  isFalling = isStandUp = false;
  timerStandUp = timerDelayStandUp = 0;
}

void EnemyController::FinishAction() {
  if (!isDie && aiState != AIState::HitFallingState) aiState = AIState::ResetAI;
}

void EnemyController::ResetAI() {
  // While time stands still the state is kept, and the reset happens in the first tick that has a
  // length.
  if (Time::Delta() <= 0) return;
  gotRandom = false;
  if (isDie) return;
  GetUp();
  inititiateAI = false;
  // Here the number only picks the wait: 0 gives the short one, 1 the long one. As `gotRandom` was
  // cleared above, the next decision does not reuse it.
  storeRandom = IsDuel() ? 0 : RandomByWeight::RandomTwoElement(60, 40);
  aiState = storeRandom == 0 ? AIState::CloseState : AIState::NormalState;
}

/// The weights are those of moving, attacking and regenerating.
int EnemyController::DrawDecision() const {
  if (IsDuel()) return RandomByWeight::SpawnByWeight({5, 85, 10});
  // With full Ki there is nothing to charge, so only moving and attacking are drawn.
  return Ki >= maxKI ? FlipCoin() : RandomByWeight::SpawnByWeight({40, 40, 20});
}

void EnemyController::AiAgent() {
  if (Game().isTesting || !Game().IsMatchRunning() || isDie || isFeeze || !inititiateAI) return;
  aiState = AIState::None;
  // A kept choice is good for one decision; the exchange clears the flag as it is read.
  if (!std::exchange(gotRandom, false)) storeRandom = DrawDecision();
  isBlock = isTeleport = false;
  StopRegeneration();

  int decision = storeRandom;
  // Too near to charge, it tosses between moving and attacking instead.
  if (decision > kAttack && distanceToPlayerX < kTooNearToCharge) decision = storeRandom = FlipCoin();
  if (decision == kMove) {
    OnMove();
  } else if (decision == kAttack || IsBossFight()) {
    // The boss comes here for a draw of charging as well.
    OnAttack();
  } else {
    DecideToRegenerate();
  }
}

void EnemyController::DecideToRegenerate() {
  // In a duel only `Style1` charges. For the others `inititiateAI` stays set, so the next tick
  // simply draws again.
  if (IsDuel() && aiStyle != AIStyle::Style1) return;
  // Charging in a duel stops at the price of a teleport, so with that much Ki there would be
  // nothing to gain.
  if (IsDuel() && Ki >= KiUsingTele) {
    OnAttack();
  } else {
    StartRegeneration();
  }
}

void EnemyController::StartRegeneration() {
  if (IsDuel()) {
    rateKiRegen = KiUsingTele;
  } else {
    // With 40 Ki of 100 the draw runs from 20 to 100. A draw of 30 is raised to 40, which is
    // already reached, so the charging ends at once.
    rateKiRegen = std::min(std::max(Random().Range(std::trunc((maxKI - Ki) / 3), maxKI), Ki), maxKI);
  }
  GetUp();
  isOnRegenKi = true;
  inititiateAI = false;
  aiState = AIState::RegenKI;
}

void EnemyController::OnRegenKi() {
  // A hit has stopped the charging but left this state. It waits here until `UpdateEnemy` ends the
  // hit and calls `FinishAction`.
  if (!isOnRegenKi && isHit) return;
  if (isOnRegenKi && Ki < rateKiRegen) {
    SetChargingKi(true);
    // The gain is per tick, not per second. Reaching `maxKI` also ends the charging, so a goal
    // above it cannot hold the fighter here.
    Ki = std::min(Ki + incPowerKI, maxKI);
    if (Ki < maxKI) return;
  }
  StopRegeneration();
  aiState = AIState::ResetAI;
}

void EnemyController::StopRegeneration() {
  isOnRegenKi = false;
  // The charging look stays on while `isTransformSpecial` is set, whatever ends the regeneration.
  SetChargingKi(isTransformSpecial);
}

void EnemyController::OnMove() {
  if (isMove || isDie || isFeeze) return;
  inititiateAI = false;
  isMove = true;
  aiState = AIState::MoveState;
  GetUp();
  // A move already under way keeps its target and goes on under `MoveState`.
  if (moveType != MoveType::None) return;

  const Vec2 hero = Opponent().Position();
  const bool isFar = distanceToPlayerX > thresholdX;
  const bool isHigher = Position().y > hero.y;
  storeRandom = FlipCoin();
  // Near the hero or above it, this toss also serves as the next decision. After a 1 the fighter
  // goes to the hero's height and then attacks; after a 0 it moves again.
  gotRandom = !isFar || isHigher;
  if (storeRandom == 1) {
    MoveTo({Position().x, hero.y}, isHigher ? MoveType::Down : MoveType::Up);
  } else if (isFar) {
    MoveTo(hero - Vec2(Facing() * kApproachGap, 0), MoveType::Foward);
  } else {
    BackOff();
  }
}

void EnemyController::CheckAIStylePvp() { SetProbs(WeightsOf(aiStyle, kStyles)); }

AttackWeights EnemyController::OnSetRateApePlanet() const { return WeightsOf(aiStyle, kBossStyles); }

float EnemyController::ReturnRandom() {
  constexpr int kMost = 100;
  return float(Random().Range(0, kMost + 1));
}

AttackWeights EnemyController::AffordableAttacks(bool isFar) const {
  // The boss pays nothing for its attacks.
  if (IsBossFight()) return OnSetRateApePlanet();
  AttackWeights w = probs;
  // The checks go from the second power skill down to the spam skill, and each one passed leaves
  // the cheaper attacks unchecked. They therefore rely on the costs falling in that order.
  if (Ki >= activeSkillPower2->KiUsing) return w;
  if (isFar) {
    // From afar the melee's share is dropped, not handed on; the draw does not need a fixed sum.
    w.melee = 0;
    HandOn(w.power2, {&w.skill1, &w.power1, &w.teleport});
    if (Ki >= activeSkillPower1->KiUsing) return w;
    HandOn(w.power1, {&w.skill1, &w.teleport});
    if (Ki >= activeSkillSpam->KiUsing) return w;
    return Ki >= KiUsingTele ? kOnlyTeleport : kOnlyMelee;
  }
  // Near the hero, `Style1` with 40, 10, 10, 10, 30 becomes 42.5, 12.5, 12.5, 0, 32.5 here.
  HandOn(w.power2, {&w.melee, &w.skill1, &w.power1, &w.teleport});
  if (Ki >= activeSkillPower1->KiUsing) return w;
  HandOn(w.power1, {&w.melee, &w.skill1, &w.teleport});
  if (Ki >= activeSkillSpam->KiUsing) return w;
  HandOn(w.skill1, {&w.melee, &w.teleport});
  // Melee costs no Ki, so it is what remains when even a teleport is too dear.
  return Ki >= KiUsingTele ? w : kOnlyMelee;
}

void EnemyController::OnAttack() {
  inititiateAI = false;
  if (isDie) return;
  gotRandom = true;
  GetUp();
  const bool isFar = distanceToPlayerX > changeStateTolerence;
  rates = AffordableAttacks(isFar);
  // Far away and out of Ki, it is as likely to charge as to run at the hero.
  if (isFar && rates == kOnlyMelee && FlipCoin() == 1) {
    StartRegeneration();
    return;
  }
  const AttackWeights& w = rates;
  storeRandom = RandomByWeight::SpawnByWeight({w.melee, w.skill1, w.power1, w.power2, w.teleport});
  // The drawn place is used as an index, so the weights above and `kAttackStates` must keep the
  // same order.
  aiState = kAttackStates.at(storeRandom);
  // `OnTeleport` counts towards its time limit from here; time left over from an earlier teleport
  // would end this one early.
  if (aiState == AIState::TeleportState) nrmTimerTele = 0;
}

void EnemyController::OnAppear() {
  if (evasion_.IsRunning() || isChargeSkill || isSkill1 || isTeleport || IsDown() || isDie || FlipCoin() == 0) return;
  // `States` does nothing in `Appear`, so no waiting timer runs during the reaction time.
  aiState = AIState::Appear;
  evasion_ = Run(Evade());
}

Routine EnemyController::Evade() {
  constexpr float kReactionSeconds = 0.5f;
  co_await Seconds(kReactionSeconds);
  StopRegeneration();
  // The toss comes first, so even with enough Ki about half of the dodges are moves.
  if (FlipCoin() == 0 && Ki >= KiUsingTele) {
    OnTeleport();
  } else {
    AppearMove();
  }
}

void EnemyController::AppearMove() {
  constexpr float kLowest = -4, kHighest = 6, kDodge = 3;
  const float heroY = Opponent().Position().y;
  // On a 1 it rises only if it is within 3 of the lowest height. On a 0 the hero's height decides:
  // with the hero at 0 it rises to 3, with the hero at 4 it sinks to 1.
  const bool goesUp =
      FlipCoin() == 1 ? std::abs(Position().y - kLowest) < kDodge : std::abs(kHighest - std::abs(heroY)) >= kDodge;
  // Keeps `OnMove` from starting another move during the dodge; `StopMoving` clears it.
  isMove = true;
  if (goesUp) {
    MoveTo({Position().x, heroY + kDodge}, MoveType::Up);
  } else {
    // The clamp keeps the target at or above the lowest height: under a hero at -2 it is -4, not
    // -5.
    MoveTo({Position().x, std::clamp(heroY - kDodge, kLowest, kHighest)}, MoveType::Down);
  }
}

}  // namespace brawlora
