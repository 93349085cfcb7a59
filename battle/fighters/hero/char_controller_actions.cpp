/*
 * Answers the action buttons: blocking, charging, striking, casting and teleporting. Whatever
 * costs Ki first checks that the hero is free, then goes through `Pay`, starts the button's
 * cooldown and launches the skill or the teleport's routine. The check has to come before `Pay`,
 * which acts at once: it takes the Ki, records the skill for the missions and may set off the
 * destruction strike. Melee does not go through `Pay` and records itself.
 */
#include "battle/controls/button_skill_canvas.h"
#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/fighters/hero/char_controller.h"
#include "battle/match/game_manager.h"
#include "battle/match/tutorial_steps.h"
#include "battle/skills/active_skill_melee_atk.h"
#include "foundation/audio/sound_control_in_game.h"
#include "foundation/core/random_tools.h"

namespace brawlora {
namespace {

/// Each half of a teleport: gone, then striking.
constexpr float kTeleportHalf = 0.2f;
constexpr float kTeleportGap = 0.8f;
/// The ape starts no power skill with less of its time left.
constexpr float kApeLastSeconds = 1;

/// The chance of the destruction strike after each skill that is paid for, without and with its item.
constexpr float kDestructionPercent = 0.05f, kDestructionPercentWithItem = 2;

}  // namespace

void CharController::Block(bool isCheck) {
  const bool isBusy = isMove || isAttack || isHit || IsDown() || isChargeKI || isSkill1 || IsCasting() || isDie;
  // Ki and a free hero are needed only to raise the block. Once up, it stays while `isCheck` is
  // true, but the damage code asks for Ki again at every hit, so a block held without Ki stops
  // nothing.
  isBlock = isCheck && (isBlock || (!isBusy && Ki >= kKiToBlockSkill));
}

void CharController::OnChargeKI(bool isCheck) {
  if (!isCheck) {
    // The special's own charge is not the button's to end.
    if (!isTransformSpecial) SetChargingKi(false);
    return;
  }
  if (isMove || isAttack || isBlock || IsCasting() || isHit || IsDown() || isDie) return;
  SoundControlInGame::Instance()->PlaySoundPlayer(HeroSound::kChargeKi, false, true);
  SetChargingKi(true);
  Ki = std::min(Ki + incPowerKI, MaxKi);
}

void CharController::OnMeleeAtk() {
  if (IsDown() || IsCasting() || isChargeKI) return;
  activeMeleeAtk->ActiveSkill();
  Record(SkillType::Melee);
  Game().CountTutorialStrike();
}

bool CharController::CanStart(const BaseActiveSkill& skill) const {
  return !IsDown() && !isSpecialMeleeAtk && !IsCasting() && !isChargeKI && !skill.IsCooldown;
}

bool CharController::CanStartPower(const BaseActiveSkill& skill) const {
  return CanStart(skill) && (character != Characters::Gorvan || timerDuringBreak >= kApeLastSeconds);
}

void CharController::Record(SkillType skill) {
  // The value of `SkillType` is the index here, so the flags must stand in the order of that enum.
  const std::array used{&isUsedMelee, &isUsedSkill1, &isUsedSkillPower1, &isUsedSkillPower2, &isUsedSkillTele};
  *used.at(ToIndex(skill)) = true;
  // Frozen at the end of the match, so that it still names the last skill used during it.
  if (!Game().isEndMatch) skillTypeUsing = skill;
}

bool CharController::Pay(float ki, SkillType skill) {
  // A cost equal to the Ki is accepted: 30 out of 30 leaves 0. A refusal takes nothing and records
  // nothing.
  if (Ki < ki) {
    SoundControlInGame::Instance()->PlaySoundUI(UiSound::kRefusal);
    Game().PlayNotEnoughKI();
    return false;
  }
  Ki -= ki;
  Record(skill);
  if (DrawsDestruction()) OnSkillDestruction();
  return true;
}

bool CharController::DrawsDestruction() const {
  const float percent = isDestruction ? kDestructionPercentWithItem : kDestructionPercent;
  // The weights add up to 100, so the first reads as a percentage: 0.05 is about one skill in
  // 2000, and 2 about one in 50.
  return RandomByWeight::RandomTwoElement(percent, 100 - percent) == 0;
}

void CharController::Launch(BaseActiveSkill& skill) {
  effChargeKI->SetActive(false);
  skill.ActiveSkill();
  // At once, so that a second button in the same tick finds the hero busy.
  FollowSkills();
}

void CharController::OnSkillSpam() {
  if (!CanStart(*activeSkillSpam) || !Pay(kiUsingSkill1, SkillType::Skill1)) return;
  ButtonSkillCanvas& buttons = *Game().btnSkillCanvas;
  buttons.timerCdSkill1 = activeSkillSpam->TimeCooldown;
  buttons.isCdSkill1 = true;
  Launch(*activeSkillSpam);
  // The lesson goes on when the Ki left cannot pay for another blast: at a cost of 20, 50 Ki allow
  // two and the 10 left end the step.
  if (Game().IsTutorialStep(TutorialStep::kBlast) && Ki < kiUsingSkill1) Game().AdvanceTutorial();
}

void CharController::OnSkillPower1() {
  if (!CanStartPower(*activeSkillPower1) || !Pay(kiUsingPower1, SkillType::SkillPower1)) return;
  Game().btnSkillCanvas->SetTimer(true, false, false);
  Game().btnSkillCanvas->isCdPower1 = true;
  Launch(*activeSkillPower1);
}

void CharController::OnSkillPower2() {
  // The lesson's ultimate is free.
  const float cost = Game().IsTutorialStep(TutorialStep::kUltimate) ? 0 : kiUsingPower2;
  if (!CanStartPower(*activeSkillPower2) || !Pay(cost, SkillType::SkillPower2)) return;
  Game().btnSkillCanvas->SetTimer(false, true, false);
  Game().btnSkillCanvas->isCdPower2 = true;
  Launch(*activeSkillPower2);
}

void CharController::OnTeleport() {
  ButtonSkillCanvas& buttons = *Game().btnSkillCanvas;
  // Charging is no obstacle here, unlike for the other skills.
  if (isSpecialMeleeAtk || buttons.isCdTele || IsDown() || isTeleport || IsCasting()) return;
  if (!Pay(KiUsingTele, SkillType::Tele)) return;
  buttons.SetTimer(false, false, true);
  buttons.isCdTele = true;
  SoundControlInGame::Instance()->PlaySoundPlayer(HeroSound::kTeleport);
  Run(IETeleport(kTeleportHalf));
}

Routine CharController::IETeleport(float seconds) {
  isTeleport = true;
  Vanish();
  co_await Seconds(seconds);
  // A knock-down during the first half takes away the strike, but the hero still reappears.
  isTeleportStrike_ = !IsDown();
  // Worked out after the wait, so it uses the place where the enemy is by now. Facing right with
  // the enemy at x = 3, the hero comes out at 3.8, behind it.
  Reappear(Opponent().Position() + Vec2(Facing() * kTeleportGap, 0));
  co_await Seconds(seconds);
  isTeleport = isTeleportStrike_ = false;
  if (Game().IsTutorialStep(TutorialStep::kTeleport)) {
    Ki = MaxKi;
    Game().AdvanceTutorial();
  }
}

}  // namespace brawlora
