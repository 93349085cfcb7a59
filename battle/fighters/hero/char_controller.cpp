/*
 * Turns the selected hero's row into fighting numbers and then drives it tick by tick from
 * joystick and keys. `Init` works in layers: the kind's record, the levels, the game mode, and
 * only then the filling of the HP and the baseline for the damage. On each tick `UpdatePlayer`
 * follows the skills, reads the controls and runs the timers. A direction goes from `ReadControls`
 * to `Movement`, which drops it unless `CanMove` agrees, and on to `Move`, which keeps the
 * position inside the arena.
 */
#include "battle/fighters/hero/char_controller.h"

#include "battle/camera/camera_controller.h"
#include "battle/controls/button_skill_canvas.h"
#include "battle/fighters/hero/players.h"
#include "battle/match/game_manager.h"
#include "battle/match/tutorial_steps.h"
#include "battle/skills/active_skill_melee_atk.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/joystick.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "modes/daily_challenge/daily_challenge_data.h"

namespace brawlora {
namespace {

constexpr float kLowestY = -4.26f, kHighestY = 6;
constexpr float kSpeedPerLevel = 0.125f;
/// The charge step grows as if each level added this much Ki, whatever it really adds.
constexpr float kChargeKiPerLevel = 10;
constexpr float kVersusHitsToLose = 30;
constexpr float kTrainingDamage = 10;
constexpr float kComboOfGodSeconds = 5;

constexpr HeroID kFirstTinted = 12, kLastTinted = 25;
constexpr Color kReviewTint = Color::Bytes(206, 19, 255);

struct MoveKey {
  KeyCode key;
  MoveType move;
  Vec2 direction;
};
/// The first that is held counts.
constexpr std::array<MoveKey, 4> kMoveKeys{{{KeyCode::D, MoveType::Foward, {1, 0}},
                                            {KeyCode::A, MoveType::Back, {-1, 0}},
                                            {KeyCode::W, MoveType::Up, {0, 1}},
                                            {KeyCode::S, MoveType::Down, {0, -1}}}};

/// `angle` is in degrees, clockwise from straight up.
MoveType MoveAt(float angle) {
  // Each move owns a quarter turn around its axis: 30 is up, 90 forward, -90 back and 170 down. On
  // the borders, -45 still counts as up and 45 already as forward.
  if (angle < -135 || angle > 135) return MoveType::Down;
  if (angle < -45) return MoveType::Back;
  return angle < 45 ? MoveType::Up : MoveType::Foward;
}

}  // namespace

void PlayerArdo::Update() {
  if (!Game().isPaused) UpdatePlayer();
}

void PlayerView::Update() {
  UpdatePlayer();
  // Outside a pause the animator's own hook does this.
  if (Game().isPaused) UpdateAnimator();
}

Routine PlayerView::IEWaitStart() {
  constexpr float kSeconds = 4;
  co_await Seconds(kSeconds);
  Init();
}

void CharController::Start() {
  // A second set-up would undo what has happened since the first: items, or the numbers that an ape took over.
  if (!isSetUp_) Init();
}

Color CharController::RestingColor() const {
  const HeroID id = VariableSystem::IDSelected;
  const bool tinted = IsForReview() && id >= kFirstTinted && id <= kLastTinted;
  return tinted ? kReviewTint : kWhite;
}

void CharController::Init() {
  // The reaction times taken here are kept; HP, Ki, damage and speed are all replaced further
  // down.
  BasePlayer::Init();
  isSetUp_ = true;
  ChooseEffectSet();
  activeMeleeAtk->InitCharacter(*this, TypeActiveSkill::MeleeAtkArdo);
  activeSkillSpam->InitCharacter(*this, TypeActiveSkill::Skill1_SpamArdo);
  activeSkillPower1->InitCharacter(*this, TypeActiveSkill::Skill_Nexa);
  activeSkillPower2->InitCharacter(*this, TypeActiveSkill::Skill_Lumbra);
  if (HasSummoningPose(VariableSystem::IDSelected)) anim->SetFloat("idCharge", 1);

  characterData = DataCache::GetDataChar(VariableSystem::IDSelected);
  const CharacterData& row = characterData;
  const auto level = float(row.level);
  Damage = row.Attack();
  MaxHp = row.Health();
  // The level's share is capped by the row's ceiling. With 100 Ki, a factor of 10, level 5 and a
  // ceiling of 140, the sum of 150 is cut to 140, and the fight starts with 70.
  MaxKi = std::clamp(row.ki + float(row.level * row.factorIncKI), 0.0f, row.maxKi);
  Ki = std::trunc(MaxKi / 2);
  incPowerKI = incPowerKISaved = ChargeStep(row.maxKi, row.ki + kChargeKiPerLevel * level);
  // The level bonus stops at `maxSpeed`, but a row that is faster than that from the start keeps
  // its speed. With 6, level 8 and a maximum of 6.5, the sum of 7 becomes 6.5.
  MoveSpeed = std::max(row.moveSpeed, std::min(row.moveSpeed + level * kSpeedPerLevel, row.maxSpeed));
  // The mode may change `MaxHp` and `Damage`, so it comes before both are copied. Otherwise `Hp`
  // would not match its maximum, and the items would build on the wrong damage.
  ApplyGameMode();
  Hp = MaxHp;
  damageSaved = Damage;

  if (row.indexBreakthrough >= 1) {
    dataBreak = Game().dataIngame.BreakThroughAt(row.indexBreakthrough);
    limitUseBreak = dataBreak.limitUse;
    Game().btnSkillCanvas->SetSkinSpecial(true, ToIndex(row.skillId));
  }
  Game().btnSkillCanvas->Init();
}

void CharController::ApplyGameMode() {
  switch (VariableSystem::gameMode) {
    case GameMode::Versus:
      // The row's health is dropped here: a hero with 20 damage gets 600 HP, so a stronger one
      // also lasts longer.
      MaxHp = Damage * kVersusHitsToLose;
      break;
    case GameMode::Trainning:
      Damage = kTrainingDamage;
      break;
    case GameMode::Pvp:
      MaxHp *= 2;
      break;
    case GameMode::Challenge:
      MaxHp *= DailyChallengeData::IsFree ? 2 : 3;
      Damage *= DailyChallengeData::IsFree ? 1 : 3;
      break;
    default:
      break;
  }
}

void CharController::UpdatePlayer() {
  ScaleCheck();
  FollowSkills();
  ReadControls();
  RunReactionTimers();
  RunSpecialTime();
  if (isActiveComboOfGod && RunsOut(timerComboOfGod, kComboOfGodSeconds)) isActiveComboOfGod = false;
}

void CharController::UpdateAnimator() {
  BasePlayer::UpdateAnimator();
  anim->SetBool("isTeleport", isTeleportStrike_);
}

void CharController::StandDown() {
  BasePlayer::StandDown();
  isSpecialMeleeAtk = isTeleportStrike_ = false;
}

void CharController::ReadControls() {
  Joystick& joystick = *Game().joystick;
  stick_ = joystick.Axes();
  if (stick_ != Vec2(0)) Movement(MoveAt(joystick.Angle()));
  // Reading and clearing the flag in one step makes each release count once.
  if (std::exchange(joystick.touchEnded, false)) LetGoOfTheMove();

  // In eight directions a move follows the axes, so the keys stand in for those.
  stick_ = {};
  const MoveKey* first = nullptr;
  for (const MoveKey& key : kMoveKeys) {
    if (Input::WasReleased(key.key)) LetGoOfTheMove();
    if (!Input::IsHeld(key.key)) continue;
    stick_ += key.direction;
    if (!first) first = &key;
  }
  // D and W together give (1, 1), which is shortened to about (0.71, 0.71), so a diagonal is no
  // faster than a straight move.
  stick_ = Normalized(stick_);
  // Keys move the hero only while the joystick is centred, so it never takes two steps in one
  // tick. Running after the loop, this also sets `isMove` again if one key was let go while
  // another is still held.
  if (first && joystick.Axes() == Vec2(0)) Movement(first->move);
}

void CharController::LetGoOfTheMove() {
  OnIdle();
  if (Game().IsTutorialStep(TutorialStep::kMove)) Game().AdvanceTutorial();
}

// A running tutorial pins the hero outside its move step. Otherwise the hero must be free of
// strikes, blocks, casts and reactions, and neither fighter may be transforming.
bool CharController::CanMove() const {
  if (Game().IsTutorialRunning() && !Game().IsTutorialStep(TutorialStep::kMove)) return false;
  return Game().IsMatchRunning() && !activeMeleeAtk->IsActive && !isBlock && !isSpecialMeleeAtk && !IsCasting() &&
         !isHit && !IsDown() && !isTransformSpecial && !Opponent().isTransformSpecial;
}

void CharController::Movement(MoveType moveType) {
  if (!CanMove()) return;
  isMove = moveType != MoveType::None;
  switch (moveType) {
    case MoveType::Back:
      MoveSideways(-1);
      break;
    case MoveType::Foward:
      MoveSideways(1);
      break;
    case MoveType::Up:
      ShowMove(MoveType::Up);
      if (Position().y < kHighestY) Move({0, 1});
      break;
    case MoveType::Down:
      if (isOnGround) break;
      ShowMove(MoveType::Down);
      Move({0, -1});
      break;
    case MoveType::None:
      anim->SetFloat("isMoveForward", float(MoveType::Foward));
      break;
  }
}

void CharController::MoveSideways(float side) {
  // `side` is a direction in the world, while forward and back are relative to the enemy: going
  // right while facing left is a retreat.
  const bool retreats = side != Facing();
  ShowMove(retreats ? MoveType::Back : MoveType::Foward);
  // Multiplying by `side` lets one comparison serve both walls: x = -9 with side -1 gives 9.
  const bool atWall = Position().x * side >= kArenaHalfWidth;
  // Only a retreat is stopped by the camera's limit, so closing in remains possible.
  const bool tooFar = retreats && Game().cameraController->centerPosition > GameManager::maxCenterPoint;
  if (!atWall && !tooFar) Move({side, 0});
}

void CharController::Move(Vec2 direction) {
  // On the ground the downward part is dropped, so (0.7, -0.7) slides along as (0.7, 0).
  if (Game().isMove8Direction) direction = {stick_.x, isOnGround ? std::max(stick_.y, 0.0f) : stick_.y};
  const Vec2 to = Position() + direction * MoveSpeed * Time::Delta();
  Owner().position = {std::clamp(to.x, -kArenaHalfWidth, kArenaHalfWidth), std::clamp(to.y, kLowestY, kHighestY)};
}

void CharController::OnIdle() {
  isMove = false;
  ShowRest();
}

}  // namespace brawlora
