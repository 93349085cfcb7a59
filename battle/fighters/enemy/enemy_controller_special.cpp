/*
 * Runs the enemy's PvP special from charge to end. A frozen charge of two real seconds leads
 * either to a timed boost on the same fighter or to a swap with the giant ape, depending on the
 * skill of the league bot's hero. RunSpecialTime then counts the time down and OnEndSkillSpecial
 * undoes whichever form was taken. specialStart_ holds the pending step, so a second request is
 * ignored while one is under way.
 */
#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/match/game_manager.h"
#include "battle/specials/ape_arrival.h"
#include "engine/ui/canvas.h"
#include "foundation/audio/sound_control_in_game.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"

namespace brawlora {
namespace {

/// Both in real seconds.
constexpr float kChargeSeconds = 2, kApeArrivalSeconds = 0.5f;

}  // namespace

HeroID EnemyController::SpecialOwner() const { return VariableSystem::leagueMatch.IdBot; }

void EnemyController::OnUsingSpecialSkill() {
  if (VariableSystem::gameMode != GameMode::Pvp || !Game().IsMatchRunning()) return;
  if (!specialStart_.IsRunning() && !isUsingBreakThrough) specialStart_ = Run(TaskUsingSpecialSkill());
}

Routine EnemyController::TaskUsingSpecialSkill() {
  isTransformSpecial = isFeeze = true;
  Game().canvasGroup->blocksRaycasts = false;
  SetChargingKi(true);
  SoundControlInGame::Instance()->PlayVoiceEnemy(EnemyVoice::kPowerCharge);
  const bool becomesApe = DataCache::arrCharData.at(SpecialOwner()).skillId == SkillSpecialID::Gorvan;
  if (becomesApe) ShowMoonbeam(*this, kChargeSeconds);
  co_await RealSeconds(kChargeSeconds);
  isTransformSpecial = false;
  SetChargingKi(false);

  if (Game().isEndMatch) {
    ResumeFight();
  } else if (becomesApe) {
    BecomeApe();
  } else {
    isUsingBreakThrough = true;
    OnActiveAura(true);
    ResumeFight();
  }
}

void EnemyController::CancelSpecialCharge() {
  // Once the charge is over isTransformSpecial is false, so the ape's arrival, which also runs in
  // specialStart_, cannot be cancelled here.
  if (!isTransformSpecial || !specialStart_.IsRunning()) return;
  specialStart_.Stop();
  isTransformSpecial = false;
  SetChargingKi(false);
  ResumeFight();
}

void EnemyController::BecomeApe() {
  EnemyController& ape = *Game().enemyGorvan;
  Game().enemySaved = this;
  DressApe(ape);
  // Must come before the handover: it fills HP and Ki, which SwapFor then overwrites with those of
  // this fighter. It also marks the ape as set up, so its Start does not refill them.
  ape.InitInfor();
  HandOverTo(ape);
  ShowApeArrival(ape);
  ape.isFeeze = true;
  ape.specialStart_ = ape.After(RealSeconds(kApeArrivalSeconds), [&ape] {
    // Set after the arrival, so that half second does not count against the time limit.
    ape.isUsingBreakThrough = true;
    ape.ResumeFight();
  });
}

void EnemyController::ResumeFight() {
  // The hero may be charging a special of its own.
  const bool isHeld = Opponent().isTransformSpecial;
  isFeeze = isHeld || isDie;
  Game().canvasGroup->blocksRaycasts = !isHeld;
}

void EnemyController::HandOverTo(EnemyController& other) {
  // Comes first because SwapFor turns the newcomer by the positions of the fighters in play.
  Game().enemyController = other;
  SwapFor(other);
  other.CheckDirection();
}

void EnemyController::RunSpecialTime() {
  if (!isUsingBreakThrough || Game().isEndMatch) return;
  timerUsingBreak += Time::Delta();
  if (timerUsingBreak >= limitTimeBreak) OnEndSkillSpecial();
}

void EnemyController::OnEndSkillSpecial() {
  timerUsingBreak = 0;
  isUsingBreakThrough = false;
  if (Game().enemyGorvan == this) {
    HandOverTo(*Game().enemySaved);
    ShowApeDeparture(*Game().enemySaved);
  } else {
    OnActiveAura(false);
  }
}

}  // namespace brawlora
