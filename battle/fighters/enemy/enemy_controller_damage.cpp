#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/fighters/hero/char_controller.h"
#include "battle/match/game_manager.h"
#include "battle/skills/active_skill_melee_atk.h"
#include "engine/animation/ghost_trail.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "foundation/audio/sound_control_in_game.h"
#include "foundation/player/variable_system.h"
#include "foundation/ui/kit/displays.h"

namespace brawlora {
namespace {

/// One punch in so many is parried, and one in so many drains HP for a hero with the Bloodthirst item.
constexpr int kParryOdds = 12, kBloodthirstOdds = 100;
constexpr float kBloodthirstShare = 0.01f;
/// A punch takes this share of the hero's damage, and earns the hero this much Ki.
constexpr float kPunchShare = 0.5f, kKiForHeroPunch = 2;
/// Each run of so many hits opens the Combo of God's window, and adds a tenth to the damage within it.
constexpr int kGodComboLength = 10, kMostGodTenths = 99;
constexpr float kHitPush = 0.3f;
constexpr float kFallGravity = 1.5f;

bool OneIn(int odds) { return Random().Range(0, odds) == 1; }

bool IsTraining() { return VariableSystem::gameMode == GameMode::Trainning; }

}  // namespace

void EnemyController::TakeDamage(const Hit& hit) {
  isMove = isBlock = false;
  blockTimer = 0;
  ShowImpact(hit);
  ShowHurt();
  if (hit.isTurnOffColl && hit.objGiveDamage) {
    if (auto* collider = hit.objGiveDamage->Get<Collider>()) collider->SetEnabled(false);
  }
  if (!Game().isEndMatch) {
    CountHeroHits(2);
    LoseHp(hit.damage);
  }

  if (!SurvivesHit()) {
    Die();
  } else {
    SoundControlInGame::Instance()->PlaySoundEnemy(EnemySound::kHurt);
    if (Game().IsMatchRunning()) React(hit.isHitFalling);
  }
  ShowHp();
  ShakeFor(hit);
}

void EnemyController::React(bool isHeavy) {
  if (isStandUp) {
    // The next decision ends the getting up; in training there is none.
    if (IsTraining()) GetUp();
    aiState = AIState::CloseState;
  } else if (isHeavy) {
    OnHitFalling();
  } else {
    OnHit();
  }
}

void EnemyController::OnMeleeContact(Vec2 point) {
  CharController& hero = *Game().charController;
  if (hero.isBloodThirst && !Game().isEndMatch && OneIn(kBloodthirstOdds)) OnBloodthirst();
  if (TryParry(point)) return;

  isMove = false;
  CountHeroHits(1);
  if (IsDuel() && !IsDown() && !isDie && OneIn(2)) {
    BackOff();
    isMoveWhenHitting = true;
  }
  SoundControlInGame::Instance()->PlaySoundEnemy(EnemySound::kStruck);
  SoundControlInGame::Instance()->PlayVoiceEnemy(EnemyVoice::kStruck);
  if (!Game().isEndMatch && !isBlock) LoseHp(kPunchShare * hero.Damage);
  hero.Ki = std::min(hero.Ki + kKiForHeroPunch, hero.MaxKi);

  if (!SurvivesHit()) {
    Game().isStartMatch = false;
    Die();
  } else if (!isBlock) {
    OnHit();
  }
  if (isBlock) {
    ShowBlocked();
  } else {
    ShowHurt();
  }
  ShowHp();
  ShowHitEffect(isBlock ? kBlockedHitEffect : kMeleeHitEffect, point, kMeleeEffectSeconds);
  ShakeForMelee();
}

bool EnemyController::TryParry(Vec2 point) {
  if (!OneIn(kParryOdds) || Ki < kKiToBlockMelee || isHit || IsDown() || IsCasting() || Hp <= 0) return false;
  SpendKi(kKiToBlockMelee);
  DropEverything();
  blockTimer = 0;
  if (!std::exchange(isBlock, true)) Flinch();
  aiState = AIState::BlockState;
  ShowBlocked();
  SoundControlInGame::Instance()->PlaySoundEnemy(EnemySound::kGuard);
  ShowHitEffect(kBlockedHitEffect, point, kMeleeEffectSeconds);
  return true;
}

/// Whatever went on would end by handing the fighter back to its AI, in the middle of a block or a knock-down.
void EnemyController::DropEverything() {
  OnReset(false);
  StopMoving();
  evasion_.Stop();
  activeMeleeAtk->Interrupt();
  activeSkillSpam->Interrupt();
  ShowHandEffects(false);
  isHit = inititiateAI = false;
  timerHitNormal = 0;
}

void EnemyController::CountHeroHits(int hits) const {
  GameManager& game = Game();
  game.countHitDamePlayer += hits;
  game.hitComboHightest = std::max(game.hitComboHightest, game.countHitDamePlayer);
  game.ShowHitDame(true);
  game.HideTxtHitDame(false);
}

void EnemyController::LoseHp(float damage) {
  GameManager& game = Game();
  if (VariableSystem::gameMode == GameMode::PowerChallenge) {
    OnCheckComboOfGod();
    const int tenths = std::clamp(game.countHitDamePlayer / kGodComboLength, 1, kMostGodTenths);
    if (game.charController->isActiveComboOfGod) damage *= 1 + float(tenths) / 10;
  }
  Hp -= damage;
  if (game.idFirstAtk == GameManager::kNobodyStruck) game.idFirstAtk = GameManager::kHeroStruckFirst;
}

void EnemyController::OnCheckComboOfGod() const {
  CharController& hero = *Game().charController;
  const int hits = Game().countHitDamePlayer;
  if (hero.isComboOfGod && hits > 0 && hits % kGodComboLength == 0) hero.OnActiveComboOfGod();
}

void EnemyController::OnBloodthirst() {
  const float drained = kBloodthirstShare * MaxHp;
  Opponent().Hp += drained;
  Hp -= drained;
}

bool EnemyController::SurvivesHit() {
  if (Hp <= 0 && IsTraining()) Hp = MaxHp;
  return Hp > 0;
}

void EnemyController::Die() {
  Hp = 0;
  if (isDie) return;
  isBlock = false;
  // Nothing that it had begun goes on, such as the next strike of a combo, and the last blow throws it back even
  // from the ground.
  DropEverything();
  teleport_.Stop();
  CancelSpecialCharge();
  OnHitFalling();
  SetSeen(true);
  isDie = isFeeze = true;
  isFalling = false;
  aiState = AIState::DieState;
  After(kKnockDownSeconds, [this] { ghostTrail->emitting = false; });

  GameManager& game = Game();
  if (VariableSystem::gameMode == GameMode::ApePlanet) game.txtPercentHpGorvan->SetText("0%");
  if (std::exchange(game.isEndMatch, true)) return;
  if (Opponent().isUsingBreakThrough) game.isWinMatchUsingSpecial = true;
  SoundControlInGame::Instance()->PlaySoundEnemy(EnemySound::kDeath);
  game.OnWin();
}

void EnemyController::ShowHp() const { Game().imgHealthEnemy->fill = Hp / MaxHp; }

void EnemyController::OnHit() {
  if (isHit || isDie || IsDown()) return;
  Flinch();
  OnReset(false);
  OnCheckReset();
  isHit = true;
  KnockBack(kHitPush, kHitPushSeconds);
}

void EnemyController::OnHitFalling() {
  if (isDie || IsDown()) return;
  DropEverything();
  OnCheckReset();
  aiState = AIState::HitFallingState;
  Topple(kFallGravity);
}

void EnemyController::OnLanded() {
  ghostTrail->emitting = false;
  if (isDie) {
    boxColl2D->SetEnabled(false);
  } else if (isFalling) {
    isStandUp = true;
  }
}

}  // namespace brawlora
