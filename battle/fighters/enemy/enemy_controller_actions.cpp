/*
 * Carries out what the AI has decided: moves, the run-up to a punch, skills and the teleport.
 * While an attack state lasts its method is called again in each tick, so a lock or a running
 * routine keeps the attack from starting twice. A move is stored by `MoveTo` as a target and a
 * direction, `Movement` then steps towards it, and `FinishMove` picks what follows. A run-up is a
 * tween instead, which calls back when it arrives.
 */
#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/match/game_manager.h"
#include "battle/skills/active_skill_melee_atk.h"
#include "engine/core/random.h"
#include "foundation/audio/sound_control_in_game.h"

namespace brawlora {
namespace {

constexpr float kArrived = 0.01f;
/// A move is given up this far from the hero.
constexpr float kFarthest = 38;

/// The run-up to a combo: where it ends, and its seconds for each unit.
constexpr float kMeleeGap = 1.5f, kRunUpPace = 0.1f;
/// In a duel it first matches the hero's height when that differs by more than this.
constexpr float kMeleeHeightTolerance = 2;

constexpr float kTeleportGoneSeconds = 0.15f, kTeleportStrikeSeconds = 0.2f, kTeleportTimeLimit = 1;
constexpr float kTeleportGap = 0.5f;

}  // namespace

void EnemyController::MoveTo(Vec2 target, MoveType direction) {
  vtDir = target;
  moveType = direction;
}

void EnemyController::BackOff() {
  constexpr float kOneBound = 3, kBeyondHero = 20;
  const float shift = Random().Range(kOneBound, Opponent().Position().x - Facing() * kBeyondHero);
  MoveTo(Position() + Vec2(shift, 0), MoveType::Back);
}

void EnemyController::Movement() {
  switch (moveType) {
    case MoveType::Foward:
      return MoveForward();
    case MoveType::Back:
      return MoveBack();
    case MoveType::Up:
      return MoveUp();
    case MoveType::Down:
      return MoveDown();
    case MoveType::None:
      break;
  }
}

void EnemyController::MoveForward() {
  if (moveType == MoveType::Foward) Move();
}

void EnemyController::MoveBack() {
  if (moveType == MoveType::Back) Move();
}

void EnemyController::MoveUp() {
  if (moveType == MoveType::Up) Move();
}

void EnemyController::MoveDown() {
  if (moveType == MoveType::Down) Move();
}

void EnemyController::Move() {
  if (isDie) return;
  // A frozen fighter keeps its move: `moveType` and `vtDir` stay, so the steps go on once
  // `isFeeze` is cleared.
  if (isFeeze) {
    MoveEnd();
    return;
  }
  ShowMove(moveType);
  Vec2& position = Owner().position;
  position = MoveTowards(position, vtDir, MoveSpeed * Time::Delta());
  position.x = std::clamp(position.x, -kArenaHalfWidth, kArenaHalfWidth);
  // The arena's edge counts as an arrival, because the clamp keeps a target beyond it out of reach
  // for good.
  if (Distance(position, vtDir) < kArrived || distanceToPlayerX > kFarthest ||
      std::abs(position.x) >= kArenaHalfWidth) {
    FinishMove();
  }
}

void EnemyController::StopMoving() {
  MoveEnd();
  moveType = MoveType::None;
  isMove = false;
}

void EnemyController::FinishMove() {
  // Clearing `moveType` first makes the second step of the same tick do nothing, so one move
  // finishes only once.
  StopMoving();
  // A retreat from a punch ends in a teleport if the Ki pays for it, otherwise in charging. Other
  // moves lead to `CloseState`, which soon makes a new decision due.
  if (!isMoveWhenHitting) {
    if (IsDown()) {
      aiState = AIState::ResetAI;
    } else if (!isDie) {
      aiState = AIState::CloseState;
    }
  } else if (Ki >= KiUsingTele) {
    OnTeleport();
  } else {
    isMoveWhenHitting = false;
    gotRandom = true;
    StartRegeneration();
  }
}

void EnemyController::Approach(Vec2 target, float seconds, Callback arrived) {
  ShowMove(MoveType::Foward);
  // Two tweens at once would pull the fighter towards different points.
  approach_.Kill();
  approach_ = Tween::Move(Owner(), target, seconds).Ease(Ease::Linear).OnComplete([this, arrived = std::move(arrived)] {
    MoveEnd();
    arrived();
  });
}

void EnemyController::OnMeleeAtk() {
  if (std::exchange(IsOnMeleeAtk, true)) return;
  const Callback strike = [this] { activeMeleeAtk->ActiveSkill(); };
  const Vec2 hero = Opponent().Position();
  if (distanceToPlayerX > changeStateTolerence) {
    // With the fighter at x = 0 and the hero at x = 5, `Facing()` is positive, so the run ends at
    // 3.5 and takes 0.35 seconds.
    const Vec2 target = hero - Vec2(Facing() * kMeleeGap, 0);
    Approach(target, std::abs(target.x - Position().x) * kRunUpPace, strike);
  } else if (IsDuel() && distanceToPlayerY > kMeleeHeightTolerance) {
    Approach({Position().x, hero.y}, distanceToPlayerY * kRunUpPace, strike);
  } else {
    strike();
  }
}

void EnemyController::UseSkill(BaseActiveSkill& skill, bool& lock, float cost, AIState whenDown) {
  if (lock) return;
  if (IsDown()) {
    // The skill cannot start from the ground, so the state is left without taking the lock or any
    // Ki.
    aiState = whenDown;
    inititiateAI = false;
  } else if (Ki < cost) {
    // `aiState` stays at the skill's state, so this line is reached again in the next ticks; the
    // melee's own lock keeps it to one attack.
    OnMeleeAtk();
  } else if (!IsCasting()) {
    // During another cast this branch is skipped and the lock stays open, so the next tick tries
    // again.
    lock = true;
    const float kiBefore = Ki;
    SpendKi(cost);
    skill.ActiveSkill();
    FollowSkills();
    // A skill that has not started will not end either, and costs nothing.
    if (!isSkill1 && !isChargeSkill) {
      Ki = kiBefore;
      lock = false;
      FinishAction();
    }
  }
}

void EnemyController::OnSkill1Spam() { UseSkill(*activeSkillSpam, IsOnSkill1, kiUsingSkill1, AIState::NormalState); }

void EnemyController::OnSkillPower1() {
  // The animator tells the two power skills apart by this, even when the Ki falls short and it punches instead.
  if (!IsOnSkillPower1 && !IsDown() && !IsCasting()) powerSkillCount = 0;
  UseSkill(*activeSkillPower1, IsOnSkillPower1, kiUsingPower1, AIState::ResetAI);
}

void EnemyController::OnSkillPower2() {
  UseSkill(*activeSkillPower2, IsOnSkillPower2, kiUsingPower2, AIState::ResetAI);
}

void EnemyController::OnTeleport() {
  if (isDie) return;
  // Each call adds to the timer, which `OnAttack` sets to zero when it picks the teleport. This
  // ends a `TeleportState` that lasts too long.
  if (RunsOut(nrmTimerTele, kTeleportTimeLimit)) aiState = AIState::ResetAI;
  // Past this point the Ki is spent, so a teleport that is still running must not get there again.
  if (teleport_.IsRunning()) return;
  isTeleport = true;
  GetUp();
  StopRegeneration();
  SpendKi(KiUsingTele);
  SoundControlInGame::Instance()->PlaySoundEnemy(EnemySound::kTeleport);
  teleport_ = Run(IETeleport());
}

Routine EnemyController::IETeleport() {
  Vanish();
  co_await Seconds(kTeleportGoneSeconds);
  // A run-up begun before the teleport would drag the fighter away from where it reappears.
  approach_.Kill();
  IsOnMeleeAtk = false;
  // `Facing()` points at the hero, so this is just past it: from the left of a hero at x = 4 the
  // fighter lands at 4.5.
  Reappear(Opponent().Position() + Vec2(Facing() * kTeleportGap, 0));
  if (isFalling) {
    GetUp();
    // Set here because `FinishAction` refuses to leave `HitFallingState`.
    aiState = AIState::ResetAI;
  } else {
    co_await Seconds(kTeleportStrikeSeconds);
  }
  isTeleport = inititiateAI = false;
  FinishAction();
}

// `moveType` is left alone on purpose of order: `OnMeleeContact` may call `BackOff` just before
// `OnHit` comes here, and that retreat has to survive. `DropEverything` adds `StopMoving` where
// the move must end too.
void EnemyController::OnReset(bool isResetAI) {
  MoveEnd();
  approach_.Kill();
  TiltToOpponent(false);
  isMove = isTeleport = IsOnMeleeAtk = IsOnSkill1 = false;
  GetUp();
  StopRegeneration();
  if (isResetAI && !isDie) aiState = AIState::ResetAI;
}

void EnemyController::OnCheckReset() {
  BaseEnemy::OnCheckReset();
  StopRegeneration();
  // `OnReset` does not release the locks of the two power skills; without this, a skill cut short
  // by a hit could not be started again.
  isTeleport = isStandUp = IsOnSkillPower1 = IsOnSkillPower2 = false;
}

}  // namespace brawlora
