/*
 * Takes the enemy's blows and plays out what follows from them. Punches arrive in
 * `OnMeleeContact`, everything else in `TakeDamage`, to which the special strike is passed on.
 * Both settle a block first if there is Ki for it; otherwise the blow costs HP and makes the hero
 * flinch, fall or die. The reactions are flags with timers, which `RunReactionTimers` ends tick by
 * tick. While the hero transforms, no blow costs it anything.
 */
#include "battle/allies/char_teammates.h"
#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/fighters/hero/char_controller.h"
#include "battle/match/game_manager.h"
#include "battle/skills/base_active_skill.h"
#include "engine/animation/ghost_trail.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "foundation/audio/sound_control_in_game.h"
#include "foundation/player/variable_system.h"

namespace brawlora {
namespace {

/// A blocked skill still takes at least this share of its damage.
constexpr float kLeastBlockedShare = 0.7f;
constexpr float kKiForEnemyPunch = 5;
constexpr float kHitPush = 0.25f;
constexpr float kFallGravity = 2;

}  // namespace

void CharController::TakeDamage(const Hit& hit) {
  // Comes before the check for the transformation, so the camera can shake even for a hit that
  // does no damage.
  ShakeFor(hit);
  if (isTransformSpecial) return;
  ShowImpact(hit);
  if (isBlock && Ki >= kKiToBlockSkill) {
    ShowBlocked();
    // Of 50 damage, a blocked hit still lets 35 to 50 through.
    const float share = Random().Range(kLeastBlockedShare, 1.0f);
    // The lesson's blocks cost nothing.
    if (Game().IsTutorialRunning()) return;
    Ki -= kKiToBlockSkill;
    LoseHp(share * hit.damage);
    return;
  }

  isBlock = isMove = false;
  ShowHurt();
  // While getting up the hero still loses HP, but is not knocked about again.
  if (!isStandUp && Game().IsMatchRunning()) {
    if (hit.isHitFalling) {
      OnHitFalling();
    } else {
      OnHit();
    }
  }
  if (!Game().isEndMatch) LoseHp(hit.damage);
  if (Hp > 0) {
    SoundControlInGame::Instance()->PlaySoundPlayer(HeroSound::kHurt);
  } else {
    Die();
  }
}

void CharController::OnMeleeContact(Vec2 point) {
  if (isTransformSpecial) return;
  SoundControlInGame& sound = *SoundControlInGame::Instance();
  // A blocked punch costs Ki only, whereas a blocked skill also takes HP.
  if (isBlock && Ki >= kKiToBlockMelee) {
    Ki -= kKiToBlockMelee;
    ShowBlocked();
    sound.PlaySoundPlayer(HeroSound::kGuard);
    ShowHitEffect(kBlockedHitEffect, point, kMeleeEffectSeconds);
    return;
  }

  isBlock = isMove = false;
  ShowHurt();
  EnemyController& enemy = *Game().enemyController;
  if (!Game().isEndMatch) {
    LoseHp(enemy.damesSkill);
    CountEnemyHits(1);
  }
  Game().HideTxtHitDame(true);
  enemy.Ki = std::min(enemy.Ki + kKiForEnemyPunch, enemy.maxKI);
  sound.PlaySoundPlayer(HeroSound::kStruck);
  sound.PlayVoicePlayer(HeroVoice::kStruck);
  // The loss is already counted here, so a fatal punch topples the hero instead of making it
  // flinch.
  if (Hp > 0) {
    OnHit();
  } else {
    OnHitFalling();
    Die();
  }
  ShowHitEffect(kMeleeHitEffect, point, kMeleeEffectSeconds);
  ShakeForMelee();
}

void CharController::OnSpecialMeleeContact(Vec2 point) {
  if (isTransformSpecial) return;
  Flinch();
  CountEnemyHits(2);
  Game().HideTxtHitDame(true);
  TakeDamage(SpecialMeleeHit(point));
}

void CharController::CountEnemyHits(int hits) const {
  if (!IsDuel()) return;
  Game().countHitDameEnemy += hits;
  Game().ShowHitDame(false);
}

void CharController::LoseHp(float amount) {
  Hp = std::max(Hp - amount, 0.0f);
  // The full amount is added even when fewer HP were left: 50 damage at 20 HP adds 50.
  hpLostTeammate += amount;
  if (Game().idFirstAtk == GameManager::kNobodyStruck) Game().idFirstAtk = GameManager::kEnemyStruckFirst;
  OnCheckPercentDecHP();
}

void CharController::OnCheckPercentDecHP() {
  const float lost = 1 - Hp / MaxHp;
  // Built on the saved value each time, so the bonus follows the missing share and does not
  // compound: at 40 of 100 HP, `lost` is 0.6 and a saved damage of 10 becomes 16.
  if (lost > 0 && isBerseker) Damage = damageSaved + lost * damageSaved;
  if (lost > 0 && isLastChance) incPowerKI = incPowerKISaved + lost * incPowerKISaved;
  constexpr float kPartnerCalledAt = 1.0f / 5;
  if (hpLostTeammate >= MaxHp * kPartnerCalledAt && Game().charTeammates && Game().charTeammates->isActived) {
    Game().OnShowCharHelp();
  }
}

void CharController::Die() {
  Flinch();
  isDie = true;
  Drop(kFallGravity);
  GameManager& game = Game();
  // Marks the end and tells whether it had already come, so a death in a finished match still
  // drops the hero but opens no further screen.
  if (std::exchange(game.isEndMatch, true)) return;
  SoundControlInGame::Instance()->PlaySoundPlayer(HeroSound::kDeath);
  const GameMode mode = VariableSystem::gameMode;
  if (game.isSaveMe || mode == GameMode::Pvp || mode == GameMode::ApePlanet || IsForReview()) {
    game.OnLose();
  } else {
    game.OpenSaveMe();
  }
}

void CharController::Revive(float hp) {
  Hp = hp;
  isDie = isFalling = isHit = false;
  // Goes through the stand-up state, during which `TakeDamage` cannot topple the hero again.
  // `isEndMatch` and `hpLostTeammate` are left as they are.
  isStandUp = true;
  timerStandUp = 0;
  ghostTrail->emitting = false;
  StopFalling();
  Owner().position.y = std::max(Position().y, kFloorY);
}

void CharController::OnHit() {
  // Further hits during a flinch neither push again nor prolong it.
  if (isHit) return;
  Flinch();
  OnCheckReset();
  isHit = true;
  // Already flying, it is not pulled up short by a mere punch.
  if (!isFalling) KnockBack(kHitPush, kHitPushSeconds);
}

void CharController::OnHitFalling() {
  if (IsDown()) return;
  OnCheckReset();
  Topple(kFallGravity);
}

void CharController::OnCheckReset() {
  BasePlayer::OnCheckReset();
  isSpecialMeleeAtk = false;
}

void CharController::OnLanded() {
  ghostTrail->emitting = false;
  // A dead hero keeps `isFalling` and so does not get up.
  if (isDie) return;
  isFalling = false;
  isStandUp = true;
}

void CharController::RunReactionTimers() {
  if (isHit && RunsOut(timerHitNormal, inforRateHit.timeRate)) isHit = false;
  if (isFalling) timerHitFalling += Time::Delta();
  // The second way out of a fall, besides landing: after this time a living hero starts to rise
  // even if it is still in the air.
  if (isFalling && timerHitFalling > kKnockDownSeconds) {
    ghostTrail->emitting = false;
    if (!isDie) {
      isStandUp = true;
      // In the air the fall lasts until the landing.
      isFalling = rig->gravityScale > 0;
    }
  }
  if (isStandUp && RunsOut(timerStandUp, inforRateStandUp.timeRate)) isStandUp = false;
}

void CharController::OnActiveComboOfGod() {
  isActiveComboOfGod = true;
  // Another activation while the effect runs starts its time afresh and does not add to it.
  timerComboOfGod = 0;
}

}  // namespace brawlora
