// The match while it runs: the HUD, the clocks, slow motion, the pause and the revive.
#include "battle/match/game_manager.h"

#include "battle/allies/char_teammates.h"
#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/fighters/hero/char_controller.h"
#include "battle/hud/countdown.h"
#include "engine/animation/animator.h"
#include "foundation/core/utils.h"
#include "foundation/platform/links.h"
#include "foundation/player/variable_system.h"
#include "foundation/ui/kit/displays.h"
#include "menus/system/form_pause.h"
#include "modes/results/form_lose.h"

namespace brawlora {
namespace {

/// How much of the time scale comes back in a real second.
constexpr float kSlowMotionRecovery = 5;
constexpr float kNoticeSeconds = 0.5f;
constexpr float kMoonlightFade = 0.35f;
constexpr float kSaveMeDelay = 1.5f;

/// The share of its health with which the hero is revived.
float RevivedHealth(GameMode mode) {
  if (mode == GameMode::PowerChallenge) return 1;
  return mode == GameMode::Challenge ? 0.5f : 0.3f;
}

std::string Percent(int percent) { return fmt::format("{}%", percent); }

}  // namespace

const InforActiveSkill& GameManager::GetInfoActiveSkill(TypeActiveSkill type) {
  return Tables::Heroes().lstInforActiveSkill.at(ToIndex(type));
}

const InforPassiveSkill& GameManager::GetInfoPassiveSkill(TypePassiveSkill type) {
  return Tables::Heroes().lstInforPassviceSkill.at(ToIndex(type));
}

const CharacterData& GameManager::GetCharacterData(Characters kind) {
  return Tables::Heroes().listCharacterData.at(ToIndex(kind));
}

const LevelData& GameManager::GetLevelData(int index) { return Tables::Levels().lstLevelStory.at(index); }

void GameManager::Update() {
  if (isStartMatch) {
    if (!isEndMatch && !isPaused) timePlaying += Time::Delta();
    RefreshHud();
  }
  if (isRunningTime) timeDuration += Time::Delta();
  // Slow motion neither counts down nor recovers behind an interstitial, and a paused fight stays at a standstill.
  if (Links().isInterstitialShowing() || isPaused) return;
  RecoverFromSlowMotion();
}

void GameManager::RefreshHud() {
  const CharController& hero = *charController;
  const EnemyController& enemy = *enemyController;
  percentHpPlayer = hero.Hp / hero.MaxHp;
  imgHealthChar->fill = Clamp01(percentHpPlayer);
  txtPercentHPPlayer->SetText(Percent(TruncateToInt(100 * percentHpPlayer)));
  if (VariableSystem::gameMode == GameMode::ApePlanet) RefreshBossText(enemy.Hp / enemy.MaxHp);

  // The enemy sets its own health bar when it is hurt.
  imgKiChar->fill = Clamp01(hero.Ki / hero.MaxKi);
  imgKIEnemy->fill = Clamp01(enemy.Ki / enemy.maxKI);
  RefreshKiTexts();
  txtHitPlayer->SetText(std::to_string(countHitDamePlayer));
  txtHitEnemy->SetText(std::to_string(countHitDameEnemy));
  txtTimer->SetText(std::to_string(RoundToInt(timePlaying)));
}

void GameManager::RefreshKiTexts() {
  txtKiPlayer->SetText(std::to_string(TruncateToInt(charController->Ki)));
  txtKiEnemy->SetText(std::to_string(TruncateToInt(enemyController->Ki)));
}

void GameManager::RefreshBossText(float share) {
  percentHPGorvan = share;
  txtPercentHpGorvan->SetText(Percent(TruncateToInt(std::ceil(100 * std::max(share, 0.0f)))));
}

void GameManager::RecoverFromSlowMotion() {
  if (slomoDur > 0) {
    slomoDur -= Time::kTick;
  } else if (Time::Scale() < 1) {
    Time::SetScale(std::min(1.0f, Time::Scale() + kSlowMotionRecovery * Time::kTick));
  }
}

void GameManager::PlaySlowMotionEffect(float timeScale, float duration) {
  // A blow that lands in the tick of the pause must not set the fight going again.
  if (!isPaused) Time::SetScale(timeScale);
  slomoDur = duration;
}

void GameManager::PlayNotEnoughKI() {
  if (objNotEnoughKI->IsActiveSelf()) return;
  objNotEnoughKI->SetActive(true);
  Utils::DelayActiveObj(*this, *objNotEnoughKI, false, kNoticeSeconds);
}

void GameManager::ShowHitDame(bool isPlayer) {
  (isPlayer ? txtHitPlayer : txtHitEnemy)->SetText(std::to_string(isPlayer ? countHitDamePlayer : countHitDameEnemy));
  GameObject& counter = isPlayer ? *objTxtHitPlayer : *objTxtHitEnemy;
  counter.SetActive(true);

  // It jumps at each hit, and fades when the combo rests.
  Tween::KillAll(counter);
  counter.scale = Vec2(1.25f);
  counter.opacity = 1;
  Tween::Scale(counter, 1, 0.18f).Ease(Ease::OutBack);
  Tween::Fade(counter, 0.45f, 0.4f).Delay(2);
}

void GameManager::HideTxtHitDame(bool isPlayer) {
  (isPlayer ? objTxtHitPlayer : objTxtHitEnemy)->SetActive(false);
  (isPlayer ? countHitDamePlayer : countHitDameEnemy) = 0;
}

void GameManager::ShowHitPlayer(int hit, bool isActive) {
  objTxtHitEnemy->SetActive(isActive);
  if (isActive) txtHitEnemy->SetText(std::to_string(hit));
}

void GameManager::OnShowCountdown() { imgCountdown->SetActive(true); }

void GameManager::OnChangeMoonlight(float value) {
  Tween::KillAll(*canvasBgMoonlight);
  Tween::Fade(*canvasBgMoonlight, value, kMoonlightFade);
}

void GameManager::OnChangeMoveDir() {
  isMove8Direction = !isMove8Direction;
  txtModeMove->SetText(isMove8Direction ? "Move 8 Dir" : "Move 4 Dir");
}

void GameManager::_OnOpenTesting() {
  isTesting = !isTesting;
  objTxtStopAI->SetActive(isTesting);
}

void GameManager::OnShowCharHelp() {
  // One summons at a time: a partner still in play goes on with what it is doing.
  if (!charTeammates || charTeammates->Owner().IsActiveSelf()) return;
  charTeammates->Owner().SetActive(true);
  charTeammates->_Init();
}

void GameManager::OnClickPause() {
  if (isEndMatch) return;
  SetPaused(true);
  formPause->Open();
}

void GameManager::Resume() { SetPaused(false); }

void GameManager::SetPaused(bool paused) {
  isPaused = paused;
  const float speed = paused ? 0 : 1;
  Time::SetScale(speed);
  charController->anim->speed = enemyController->anim->speed = speed;
}

void GameManager::OpenSaveMe() {
  isSaveMe = true;
  saveMeOffer_ = After(kSaveMeDelay, [this] { formSaveMe->Open(); });
}

bool GameManager::IsReviveOnOffer() const { return saveMeOffer_.IsRunning() || formSaveMe->isOpened; }

void GameManager::OnOpenAreyouReady() {
  formSaveMe->EnsureBuilt();
  formSaveMe->StopCount();
  formSaveMe->objPnAreyouready->SetActive(true);
  formSaveMe->Close();
}

void GameManager::OnSaveMe() {
  saveMeOffer_.Stop();
  formSaveMe->StopCount();
  formSaveMe->Close();
  isStartMatch = true;
  isEndMatch = false;
  charController->Revive(charController->MaxHp * RevivedHealth(VariableSystem::gameMode));
}

}  // namespace brawlora
