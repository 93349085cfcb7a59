#include "battle/skills/active_skill_melee_atk.h"

#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/fighters/stance.h"
#include "engine/animation/ghost_trail.h"
#include "foundation/audio/sound_control_in_game.h"
#include "foundation/core/random_tools.h"

namespace brawlora {
namespace {

constexpr float kHeroStep = 2, kEnemyStep = 1;
constexpr int kLongestCombo = 3;
/// The enemy's combo: how often it goes on, the gap between its strikes and the rest after the last.
constexpr float kGoOnPercent = 90;
constexpr float kStrikeGap = 0.2f, kRestAfterCombo = 0.5f;

}  // namespace

float ActiveSkill_MeleeAtk::GetPosInc(TargetType side) {
  const FighterBehaviour& striker = FighterBehaviour::InPlay(side);
  const float length = striker.IsHero() ? kHeroStep : kEnemyStep;
  return striker.Position().x < striker.Opponent().Position().x ? length : -length;
}

void ActiveSkill_MeleeAtk::ActiveSkill() {
  if (IsCooldown) return;
  timeSkill = 0;
  IsActive = true;
  ++timePressed;
  StartCooldown();

  SoundControlInGame& sound = *SoundControlInGame::Instance();
  if (IsHero()) {
    sound.PlaySoundPlayer(HeroSound::kStrike);
    sound.PlayVoicePlayer(HeroVoice::kStrike);
    fighter->ghostTrail->emitting = true;
  } else {
    sound.PlaySoundEnemy(EnemySound::kStrike);
    sound.PlayVoiceEnemy(EnemyVoice::kStrike);
  }

  constexpr float kLimit = FighterBehaviour::kArenaHalfWidth;
  float& x = Owner().position.x;
  const float from = std::exchange(x, std::clamp(x + GetPosInc(targetType), -kLimit, kLimit));
  fighter->stance->CatchUp(x - from);
  // After the step, which may have taken it past its opponent.
  fighter->TiltToOpponent(true);
}

void ActiveSkill_MeleeAtk::Interrupt() {
  BaseActiveSkill::Interrupt();
  timePressed = 0;
}

void ActiveSkill_MeleeAtk::Step() {
  if (!IsActive || !RunsOut(timeSkill, TimeSkillRate)) return;
  IsActive = false;
  fighter->TiltToOpponent(false);
  if (IsHero()) {
    fighter->ghostTrail->emitting = fighter->isFalling;
    timePressed = 0;
  } else {
    ContinueEnemyCombo();
  }
}

void ActiveSkill_MeleeAtk::ContinueEnemyCombo() {
  if (timePressed >= kLongestCombo) {
    timePressed = 0;
    Run(IEDelayReset());
    return;
  }
  enemyController->storeRandom = RandomByWeight::RandomTwoElement(kGoOnPercent, 100 - kGoOnPercent);
  if (enemyController->storeRandom != 0) {
    timePressed = 0;
    EndEnemyCombo();
    return;
  }
  Run(IERestart());
}

Routine ActiveSkill_MeleeAtk::IERestart() {
  // The lock is held through the gap, or the melee state would strike again in the very next tick.
  co_await Seconds(kStrikeGap);
  if (IsActive) co_return;
  enemyController->IsOnMeleeAtk = false;
  enemyController->OnMeleeAtk();
}

Routine ActiveSkill_MeleeAtk::IEDelayReset() {
  co_await Seconds(kRestAfterCombo);
  EndEnemyCombo();
}

void ActiveSkill_MeleeAtk::EndEnemyCombo() { HandBackToAI(&BaseEnemy::IsOnMeleeAtk); }

}  // namespace brawlora
