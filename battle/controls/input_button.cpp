#include "battle/controls/input_button.h"

#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/fighters/hero/char_controller.h"
#include "battle/match/game_manager.h"
#include "battle/match/tutorial_steps.h"
#include "engine/animation/animator.h"
#include "foundation/audio/sound_control_in_game.h"

namespace brawlora {
namespace {

/// The least game time from one melee press to the next.
constexpr double kAtkRate = 0.2;
/// A combo takes presses up to this many strikes.
constexpr int kStrikesBeforeFinisher = 2;
/// The Ki that the charge lesson leaves the hero with at least, enough for the lessons after it.
constexpr float kKiAfterChargeLesson = 110;

}  // namespace

void InputButton::Init() { charController = GameManager::Instance()->charController; }

bool InputButton::CanAct() const { return charController && GameManager::Instance()->IsMatchRunning(); }

void InputButton::OnPointDown() {
  if (CanAct()) Hold(Touch::Pressed);
}

void InputButton::OnPointUp() { Hold(Touch::Released); }

void InputButton::OnUpdateSelected() {
  if (!GameManager::Instance()->isPaused) Hold(Touch::Held);
}

void InputButton::Hold(Touch touch) {
  if (!charController) return;
  if (IsInputMoves) SetMoveState(touch);
  if (IsInputBlock) SetBlockStates(touch);
  if (IsInputChagreKI) SetChargeKi(touch);
}

void InputButton::SetMoveState(Touch touch) const {
  if (touch == Touch::Released) charController->OnIdle();
}

void InputButton::SetBlockStates(Touch touch) {
  if (touch == Touch::Held && !isPressBlock) return;
  const bool pressed = touch == Touch::Pressed && !isPressBlock;
  isPressBlock = touch != Touch::Released;
  GameManager& game = *GameManager::Instance();
  // The lesson's opponent strikes at once, so that there is something to block.
  if (pressed && game.IsTutorialStep(TutorialStep::kBlock)) game.enemyController->OnMeleeAtk();
  if (touch == Touch::Released && game.IsTutorialStep(TutorialStep::kBlock)) {
    game.AdvanceTutorial();
    charController->Ki = std::max(charController->Ki, charController->KiUsingTele);
  }
  charController->Block(isPressBlock);
}

void InputButton::SetChargeKi(Touch touch) {
  // A release whose press was not taken must leave the intro's own charging alone.
  if (touch != Touch::Pressed && !isPressChargeKI) return;
  isPressChargeKI = touch != Touch::Released;
  charController->OnChargeKI(isPressChargeKI);
  if (isPressChargeKI) return;
  SoundControlInGame::Instance()->StopSoundPlayer(HeroSound::kChargeKi);
  if (GameManager& game = *GameManager::Instance(); game.IsTutorialStep(TutorialStep::kCharge)) {
    game.AdvanceTutorial();
    charController->Ki = std::max(charController->Ki, kKiAfterChargeLesson);
  }
}

void InputButton::OnMeleeAtk() {
  if (!CanAct() || charController->timePressed > kStrikesBeforeFinisher) return;
  const Animator& anim = *charController->anim;
  if (anim.IsInState("atk_finish_combo") || anim.IsInState("atk_finish_combo1")) return;
  if (Time::Elapsed() - lastAtk <= kAtkRate) return;
  lastAtk = Time::Elapsed();
  charController->OnMeleeAtk();
}

void InputButton::OnAtkSkill1() {
  if (CanAct()) charController->OnSkillSpam();
}

void InputButton::OnPowerSkill_1(int id) {
  if (!CanAct()) return;
  if (id == 0) {
    charController->OnSkillPower1();
  } else {
    charController->OnSkillPower2();
  }
}

void InputButton::OnTeleport() {
  if (CanAct()) charController->OnTeleport();
}

void InputButton::OnSpecialSkill() {
  if (CanAct()) charController->OnUsingSkillBreak();
}

}  // namespace brawlora
