/*
 * Runs the hero's timed special, from the charge to the return to normal. OnUsingSkillBreak starts
 * a routine that freezes the enemy and blocks touches while the hero charges. Then either this
 * controller fights on with raised damage, or BecomeApe hands the match to a second controller.
 * RunSpecialTime counts the time down on the one that is fighting, and after a short linger
 * EndSpecial restores the hero. `isEndUsingBreak` is false from the start of the charge until
 * EndSpecial, which keeps a second special from starting in between.
 */
#include "battle/controls/button_skill_canvas.h"
#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/fighters/hero/char_controller.h"
#include "battle/match/game_manager.h"
#include "battle/projectiles/base_skill.h"
#include "battle/specials/ape_arrival.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/audio/sound_control_in_game.h"
#include "foundation/fighters/fighter_figure.h"

namespace brawlora {
namespace {

constexpr float kPoseDelay = 0.1f, kChargeSeconds = 1.5f, kApeArrivalSeconds = 0.35f;
/// Real seconds for which the special lingers after its time has run out.
constexpr float kLingerSeconds = 2;

void FadeControls(float opacity) {
  constexpr float kSeconds = 0.2f;
  Tween::Fade(GameManager::Instance()->canvasGroup->Owner(), opacity, kSeconds);
}

}  // namespace

void CharController::OnSkillDestruction() {
  constexpr float kHeight = 30, kDamageFactor = 100, kEffectSeconds = 0.5f, kShake = 0.2f;
  constexpr int kHitEffect = 8;
  GameObject& strike = Pool::Spawn(Game().objVornex, Position() + Vec2(0, kHeight));
  Game().enemyController->isFeeze = false;
  strike.Get<BaseSkill>()->Init(*this, {.damage = Damage * kDamageFactor,
                                        .idEffHit = kHitEffect,
                                        .timeDesEffHit = kEffectSeconds,
                                        .isShake = true,
                                        .timeSharking = kShake,
                                        .isTurnOffColl = true});
}

// Gives only the part to add, not the new total: 50 percent on a damage of 200 gives 100.
float CharController::OnGetIncreaseDamage(float damage) const {
  return float(dataBreak.percentIncrease) / 100 * damage;
}

void CharController::OnUsingSkillBreak() {
  if (isSpecialMeleeAtk || Game().btnSkillCanvas->isCdSpecial || IsDown() || isTeleport || IsCasting() || isMove ||
      !isEndUsingBreak || indexUseBreak >= limitUseBreak) {
    return;
  }
  // Without the ape, Damage is raised in place and the old value kept for EndSpecial: 200 at 50
  // percent becomes 300, with 200 saved. For the ape it stays as it is, since BecomeApe adds the
  // increase to the ape's own copy, and raising it here too would count it twice.
  if (!IsApeSpecial()) {
    damageSaved = Damage;
    Damage += OnGetIncreaseDamage(Damage);
  }
  isEndUsingBreak = false;
  SetTransforming(true);
  FadeControls(0);
  specialRoutine_ = Run(IEShowGorvan(IsApeSpecial()));
}

void CharController::SetTransforming(bool transforming) {
  isTransformSpecial = transforming;
  // The bot may be charging a special of its own.
  const bool holdsAll = transforming || Opponent().isTransformSpecial;
  Game().enemyController->isFeeze = holdsAll;
  Game().canvasGroup->blocksRaycasts = !holdsAll;
}

Routine CharController::IEShowGorvan(bool isForGorvan) {
  if (isForGorvan) {
    Game().OnChangeMoonlight(1);
    ShowMoonbeam(*this, kPoseDelay + kChargeSeconds);
  } else {
    OnActiveAura(true);
  }
  co_await Seconds(kPoseDelay);
  SetChargingKi(true);
  SoundControlInGame::Instance()->PlaySoundPlayer(HeroSound::kChargeKi);
  SoundControlInGame::Instance()->PlayVoicePlayer(HeroVoice::kPowerCharge);
  co_await Seconds(kChargeSeconds);

  // A match that ends during the charge costs no use of the special. `isTransformSpecial` is still
  // set here, so EndSpecial also clears the charging pose and this fighter's hold on the enemy.
  if (Game().isEndMatch) {
    EndSpecial();
    co_return;
  }
  SetChargingKi(false);
  SetTransforming(false);
  // Counted before BecomeApe, since HandOverTo copies the count to the ape.
  ++indexUseBreak;
  if (isForGorvan) {
    BecomeApe();
  } else {
    StartSpecialTime();
    FadeControls(1);
  }
}

// Called on the controller that fights through the special. The ape needs `isEndUsingBreak`
// cleared here, as OnUsingSkillBreak cleared only the hero's; left true, it would make the ape's
// EndSpecial return at once.
void CharController::StartSpecialTime() {
  ButtonSkillCanvas& buttons = *Game().btnSkillCanvas;
  buttons.Init();
  buttons.SetTimerBreak();
  buttons.isCdSpecial = true;
  isUsingBreakThrough = true;
  isEndUsingBreak = false;
  timerDuringBreak = float(dataBreak.timeDuring);
}

void CharController::BecomeApe() {
  CharController& ape = *Game().charGorvan;
  Game().charSaved = this;
  Game().charController = ape;
  DressApe(ape);
  ape.Init();
  // Written after Init, so that the hero's values are the ones that stand.
  ape.MaxHp = MaxHp;
  ape.MaxKi = MaxKi;
  ape.MoveSpeed = MoveSpeed;
  ape.Damage = Damage + OnGetIncreaseDamage(Damage);
  ape.damageSaved = damageSaved + OnGetIncreaseDamage(damageSaved);
  HandOverTo(ape);
  ShowApeArrival(ape);
  ape.StartSpecialTime();
  ape.After(kApeArrivalSeconds, [] {
    FadeControls(1);
    Game().OnChangeMoonlight(0);
  });
}

// Called on the way into the ape and again on the way back, so that what was used up in one form
// stays used up in the other.
void CharController::HandOverTo(CharController& other) {
  using Self = CharController;
  for (bool Self::* flag : std::initializer_list<bool Self::*>{
           &Self::isBloodThirst, &Self::isBerseker, &Self::isLastChance, &Self::isComboOfGod, &Self::isDestruction,
           &Self::isUsedMelee, &Self::isUsedSkill1, &Self::isUsedSkillPower1, &Self::isUsedSkillPower2,
           &Self::isUsedSkillTele}) {
    other.*flag = this->*flag;
  }
  other.skillTypeUsing = skillTypeUsing;
  other.hpLostTeammate = hpLostTeammate;
  other.indexUseBreak = indexUseBreak;
  SwapFor(other);
}

void CharController::RunSpecialTime() {
  if (!isUsingBreakThrough || Game().isPaused || Game().isEndMatch) return;
  timerDuringBreak -= Time::Delta();
  Image& ring = *Game().btnSkillCanvas->imgCdUsingBreak;
  ring.SetActive(true);
  ring.fill = timerDuringBreak / float(dataBreak.timeDuring);
  if (timerDuringBreak > 0) return;
  // This clears `isUsingBreakThrough`, so later ticks return early and the closing routine is
  // started once.
  StopSpecialTime();
  specialRoutine_ = Run(OnEndGorvanSkill());
}

void CharController::StopSpecialTime() {
  isUsingBreakThrough = false;
  timerDuringBreak = 0;
  Game().btnSkillCanvas->imgCdUsingBreak->SetActive(false);
  Game().txtTimerSpecial->SetText("");
}

Routine CharController::OnEndGorvanSkill() {
  co_await RealSeconds(kLingerSeconds);
  // A fallen ape stays where it is, unless it is revived.
  while (isDie && IsApeSpecial()) co_await NextTick();
  EndSpecial();
}

void CharController::EndSpecial() {
  if (std::exchange(isEndUsingBreak, true)) return;
  specialRoutine_.Stop();
  StopSpecialTime();
  if (isTransformSpecial) {
    SetChargingKi(false);
    SetTransforming(false);
  }
  FadeControls(1);
  if (!IsApeSpecial()) {
    OnActiveAura(false);
    Damage = damageSaved;
    return;
  }
  Game().OnChangeMoonlight(0);
  if (Game().charGorvan != this) return;
  CharController& hero = *Game().charSaved;
  Game().charController = hero;
  // The hero's own flag has been false since OnUsingSkillBreak. Left so, it would refuse every
  // later special.
  hero.isEndUsingBreak = true;
  hero.figure->color = hero.RestingColor();
  HandOverTo(hero);
  ShowApeDeparture(hero);
  Game().btnSkillCanvas->Init();
}

}  // namespace brawlora
