/*
 * Ties the fight to the animation: entering or leaving a named state drives the power skills, the
 * hit boxes, the strike sounds and the change of hands. `AttachStateBehaviours` puts the
 * behaviours on the animator's states, and the work then happens in their enter and exit methods.
 * Each behaviour refers to its fighter and keeps its own small state, and what must come later is
 * scheduled through the fighter's `After`.
 */
#include "battle/skills/state_behaviours.h"

#include "battle/fighters/hero/char_controller.h"
#include "battle/match/game_manager.h"
#include "battle/skills/base_active_skill.h"
#include "foundation/audio/sound_control_in_game.h"

namespace brawlora {
namespace {

constexpr char kChargeState[] = "ChargeSkill";
constexpr char kReleaseState[] = "SkillPower";
constexpr float kWindUp = 0.1f;

constexpr int kPunchSpark = 1;
constexpr float kSparkDelay = 0.4f, kSparkSeconds = 0.3f;

}  // namespace

OnEventAnimator::OnEventAnimator(FighterBehaviour& owner, std::string state)
    : owner_(owner), nameAnim(std::move(state)) {}

void OnEventAnimator::OnStateEnter(Animator& /*animator*/) {
  if (nameAnim == kChargeState) owner_->CurrentPowerSkill().OnSkill(true);
  if (nameAnim == kReleaseState) owner_->CurrentPowerSkill().OnAction();
}

void OnEventAnimator::OnStateExit(Animator& /*animator*/) {
  // Leaving the charge ends the show of power skill 1 alone, and only at a count of 0; with
  // another count nothing is called here.
  if (nameAnim == kChargeState && owner_->powerSkillCount == 0) owner_->activeSkillPower1->OnSkill(false);
}

OpenCollider::OpenCollider(FighterBehaviour& owner, int colliders, bool afterTeleport)
    : owner_(owner), index(colliders), isTeleport(afterTeleport) {}

void OpenCollider::OnStateEnter(Animator& /*animator*/) {
  const bool windsUp = owner_->IsHero() && index == FighterBehaviour::kSpecialMelee;
  if (!windsUp) owner_->ActiveCollider(index, true);
  // An enemy's strike, and a hero's plain punch or kick, are done once the boxes are open. A
  // hero's teleport kick has opened its boxes too but goes on to the sounds, and a hero's finisher
  // has opened nothing yet.
  if (!windsUp && !(owner_->IsHero() && isTeleport)) return;

  SoundControlInGame::Instance()->PlaySoundPlayer(HeroSound::kStrike);
  SoundControlInGame::Instance()->PlayVoicePlayer(HeroVoice::kStrike);
  SetSpecialMelee(true);
  delayedOpening_ = owner_->After(kWindUp, [this] { owner_->ActiveCollider(index, true); });
}

void OpenCollider::OnStateExit(Animator& /*animator*/) {
  // The pending opening has to be stopped first. If the state is left after 0.05 s, it would
  // otherwise open the boxes at 0.1 s, after they were closed here.
  delayedOpening_.Stop();
  owner_->CloseAllCollider();
  SetSpecialMelee(false);
}

void OpenCollider::SetSpecialMelee(bool running) const {
  // For an enemy the cast gives null and nothing is marked. A hero's teleport kick also gets here,
  // but its index leaves the flag alone.
  auto* hero = dynamic_cast<CharController*>(owner_.Get());
  if (hero && index == FighterBehaviour::kSpecialMelee) hero->isSpecialMeleeAtk = running;
}

ChangeStateAnimator::ChangeStateAnimator(FighterBehaviour& owner, std::string parameter)
    : owner_(owner), boolName(std::move(parameter)) {}

void ChangeStateAnimator::OnStateEnter(Animator& animator) {
  animator.SetFloat(boolName, float(idSkillCount));
  // The fist is picked now, before the count flips below, while its position is read only when the
  // delay ends, so the spark appears where the fist is by then.
  owner_->After(kSparkDelay, [fist = owner_->collPunchs[idSkillCount]] {
    const auto& effects = GameManager::Instance()->lstEffSkill;
    if (kPunchSpark >= std::ssize(effects)) return;
    Pool::Recycle(Pool::Spawn(effects[kPunchSpark], fist->WorldPosition()), kSparkSeconds);
  });
  // Runs 0, 1, 0, 1, which keeps it a valid index for the two fists.
  idSkillCount = 1 - idSkillCount;
}

void AnimEvent::EndScaleHit() const {
  if (auto* animator = Owner().Get<Animator>()) animator->Play(strAnimDefault);
}

void AttachStateBehaviours(FighterBehaviour& fighter) {
  Animator& anim = *fighter.anim;
  for (const char* state : {kChargeState, kReleaseState}) anim.AddBehaviour<OnEventAnimator>(state, fighter, state);
  anim.AddBehaviour<OpenCollider>("atk_punch", fighter, FighterBehaviour::kPunch);
  anim.AddBehaviour<OpenCollider>("atk_kick", fighter, FighterBehaviour::kKick);
  anim.AddBehaviour<OpenCollider>("atk_teleport", fighter, FighterBehaviour::kKick, true);
  for (const char* state : {"atk_finish_combo", "atk_finish_combo1"}) {
    anim.AddBehaviour<OpenCollider>(state, fighter, FighterBehaviour::kSpecialMelee);
  }
  // Each of these two has a count of its own, so punches and blasts alternate hands independently.
  anim.AddBehaviour<ChangeStateAnimator>("atk_punch", fighter, "idMeleeAttack");
  anim.AddBehaviour<ChangeStateAnimator>("Skill1", fighter, "skill1Count");
}

}  // namespace brawlora
