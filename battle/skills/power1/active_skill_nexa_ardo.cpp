/*
 * Turns the row that Power1ShotFor picks into objects on the field, in two halves: OnSkill(true)
 * builds what the charge shows, OnAction sends it off. Both halves look the row up for themselves,
 * and objSkill carries the object from the first to the second. Beams and darts are spawned only
 * at the release, so nothing of theirs waits in the hands. The dash's return, the seed's end and
 * the volley go on in tweens and routines after OnAction has returned.
 */
#include "battle/skills/power1/active_skill_nexa_ardo.h"

#include "battle/camera/camera_controller.h"
#include "battle/controls/button_skill_canvas.h"
#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/fighters/hero/char_controller.h"
#include "battle/match/game_manager.h"
#include "battle/match/tutorial_steps.h"
#include "battle/projectiles/power1_dash_strike.h"
#include "battle/projectiles/skill_power1_moltar.h"
#include "battle/projectiles/skills_movement.h"
#include "engine/animation/animator.h"
#include "engine/animation/ghost_trail.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "engine/time/tween.h"
#include "foundation/audio/sound_control_in_game.h"
#include "foundation/core/utils.h"
#include "foundation/player/variable_system.h"

namespace brawlora {
namespace {

constexpr float kHitEffectSeconds = 3, kShake = 0.2f;
/// A dart lingers this long after a hit that pools it.
constexpr float kLingeringDart = 2;

SoundControlInGame& Sound() { return *SoundControlInGame::Instance(); }

}  // namespace

float HeightOnLine(Vec2 from, Vec2 to, float x) {
  // Straight above or below each other there is no slope to follow; the opponent's height is where it is hit.
  if (from.x == to.x) return to.y;
  // The line also runs on past `to`, which the dash and the throw rely on: from (0, 0) through (4,
  // 2), an x of 6 gives 3.
  return Utils::GetYInVectorIntoTwoPoint(from, to, x);
}

void ActiveSKillNexa_Ardo::ActiveSkill() {
  if (IsCooldown) {
    Log::Info("stop here");
    return;
  }
  // The picked hero's charge also sets the pace of the enemy's, from its first use on.
  if (ChargesQuickly(VariableSystem::IDSelected)) TimeSkillCharge = kQuickCharge;
  // Tested after the quick charge so that it wins: with hero 54 picked, an opponent with id 63
  // first gets 0.5 and then 0.8. IsHero() stands first because enemyController is read on the
  // enemy's side only.
  if (!IsHero() && VariableSystem::gameMode != GameMode::Story && enemyController->Id == kPaleSolmar) {
    TimeSkillCharge = kPaleSolmarCharge;
  }
  BeginCharge(0);
}

Vec2 ActiveSKillNexa_Ardo::PowerAnchor() const { return fighter->posSkillPower1->WorldPosition(); }

// The damage is worked out at this call: a base of 50 and a share of 4 give 200. For the orb, the
// seed, the ray and the ball that is during the charge, so a base that changes before the release
// no longer counts; beams, darts and the dash take it at the release.
void ActiveSKillNexa_Ardo::SetUp(BaseSkill& skill, int hitEffect, float share, bool turnsOffCollider) const {
  const SkillHitParams hit{.damage = share * fighter->DamageBase(),
                           .isDestroyWhenHit = false,
                           .timeDestroy = 0,
                           .idEffHit = hitEffect,
                           .timeDesEffHit = kHitEffectSeconds,
                           .isShake = true,
                           .timeSharking = kShake,
                           .isHitFalling = true,
                           .isTurnOffColl = turnsOffCollider};
  if (IsHero()) {
    skill.Init(*controller, hit);
  } else {
    skill.InitEnemy(*enemyController, hit);
  }
}

// Needs a real template: kNone is -1, which the cast turns into a huge index that at() rejects.
// The dash therefore never comes through here.
GameObject& ActiveSKillNexa_Ardo::Prepare(int skillTemplate, int hitEffect, Vec2 at, float share) {
  GameObject& object = Pool::Spawn(GameManager::Instance()->arrPrefabSkillPower1.at(std::size_t(skillTemplate)), at);
  // Two handles to one object: this one is read at the release, the fighter's is the one its hit
  // reset goes by. Clearing the fighter's later lets the object fly on without losing it here.
  objSkill = object;
  fighter->objSkill = object;
  if (BaseSkill* skill = object.Get<BaseSkill>()) SetUp(*skill, hitEffect, share);
  return object;
}

// The glow is chosen anew on each call, so hiding finds the one that was shown only while the
// picked hero and the opponent stay the same. The 0 fills the enemy id, which OwnHero does not
// read.
void ActiveSKillNexa_Ardo::ShowChargeGlow(bool shown) const {
  const int heroId = Power1VariantHero(VariantBy::OwnHero, targetType, 0);
  GameObject& glow = HasPaleCharge(targetType, heroId) ? *fighter->effChargeWhite : *fighter->effChargeSkill;
  glow.SetActive(shown);
}

void ActiveSKillNexa_Ardo::ShowPresentation() const {
  if (IsHero()) {
    Sound().PlaySoundPlayer(HeroSound::kPowerCharge);
    Sound().PlayVoicePlayer(HeroVoice::kPowerCharge);
  } else {
    Sound().PlaySoundEnemy(EnemySound::kPowerCharge);
    Sound().PlayVoiceEnemy(EnemyVoice::kPowerCharge);
  }
  GameManager& game = *GameManager::Instance();
  game.bgBlack->SetActive(true);
  CameraController& camera = *game.cameraController;
  // Frames the charging side alone. OnAction sets these four flags back and lifts the dimming, so
  // a setting added here needs its counterpart there.
  camera.isDualTarget = false;
  camera.isShowTarget1 = IsHero();
  camera.isShowTarget2 = !IsHero();
  camera.isZoomIn = true;
}

void ActiveSKillNexa_Ardo::OnSkill(bool _isValue) {
  const bool isDuel = VariableSystem::gameMode == GameMode::Pvp || VariableSystem::gameMode == GameMode::Challenge;
  if (IsHero() && isDuel) GameManager::Instance()->enemyController->OnAppear();

  FighterBehaviour& owner = *fighter;
  // Without an enemyController the id is 0, which does no harm on the hero's side: there the
  // lookup goes by the picked hero.
  const Power1Shot shot = Power1ShotFor(owner.character, targetType, enemyController ? enemyController->Id : 0);
  const Power1Kind& kind = *shot.kind;
  // Leaving the charge ends here, before the switch, so that the object is not spawned a second
  // time. Kinds that charge with Hands change nothing and stay lit until their release puts the
  // lights out.
  if (!_isValue) {
    if (kind.charge == Power1Charge::Glow) ShowChargeGlow(false);
    if (kind.charge == Power1Charge::HandsAgain) owner.ShowHandEffects(true);
    return;
  }

  switch (kind.family) {
    case Power1Family::Beam:
      ShowChargeGlow(true);
      break;
    case Power1Family::Dash:
      // The box belongs to the fighter, so nothing is taken from the pool, and the release shows
      // and hides it instead of destroying it.
      objSkill = owner.collDash;
      break;
    case Power1Family::Orb: {
      GameObject& orb = Prepare(shot.skillTemplate, shot.hitEffect, owner.posSkill1->WorldPosition());
      owner.TiltToOpponent(true);
      // Kept as its own type, since OnAction starts the orb through this handle and not through
      // objSkill.
      scrPower1Moltar = orb.Get<SkillPower1Moltar>();
      break;
    }
    case Power1Family::Thrown: {
      GameObject& seed =
          Pool::Spawn(GameManager::Instance()->arrPrefabSkillPower1.at(std::size_t(shot.skillTemplate)), PowerAnchor());
      objSkill = seed;
      owner.objSkill = seed;
      SetUp(*seed.Get<BaseSkill>(), shot.hitEffect, kDamageShare);
      // Off after the set-up, which switches the hero's on: held, the seed would strike an opponent close by, and
      // strike it again when thrown.
      if (Collider* collider = seed.Get<Collider>()) collider->SetEnabled(false);
      break;
    }
    case Power1Family::Ray:
      Prepare(shot.skillTemplate, shot.hitEffect, owner.Position());
      if (IsHero()) {
        Sound().PlayVoicePlayer(HeroVoice::kUltimate);
      } else {
        Sound().PlayVoiceEnemy(EnemyVoice::kBlast);
      }
      break;
    case Power1Family::Ball: {
      GameObject& ball = Prepare(shot.skillTemplate, shot.hitEffect, PowerAnchor());
      if (IsHero()) {
        Sound().PlayVoicePlayer(HeroVoice::kUltimate);
      } else {
        Sound().PlayVoiceEnemy(EnemyVoice::kUltimate);
        // The enemy's spore ball hangs over its head at one side, whichever way it faces.
        constexpr Vec2 kSporeBallOffset{-0.5f, 2};
        // Replaces the anchor that Prepare spawned it at: an owner at (3, 0) has the ball at (2.5,
        // 2).
        if (kind.kind == Characters::KidBrusk) ball.position = owner.Position() + kSporeBallOffset;
      }
      break;
    }
    case Power1Family::Volley:
      // Nothing to hold: IEActiveSkillDremm takes each dart from the pool when its turn comes.
      break;
  }
  // The Glow kinds got their light in the Beam case above, so a row that charges with Glow has to
  // be a Beam.
  if (kind.charge != Power1Charge::Glow) owner.ShowHandEffects(true);
  ShowPresentation();
}

// The dimming and the camera are put back before the switch, because each of its cases returns by
// itself.
void ActiveSKillNexa_Ardo::OnAction() {
  GameManager& game = *GameManager::Instance();
  game.bgBlack->SetActive(false);
  CameraController& camera = *game.cameraController;
  camera.isDualTarget = true;
  camera.isShowTarget1 = camera.isShowTarget2 = false;
  camera.isZoomIn = false;

  FighterBehaviour& owner = *fighter;
  const Power1Shot shot = Power1ShotFor(owner.character, targetType, enemyController ? enemyController->Id : 0);
  switch (shot.kind->family) {
    case Power1Family::Beam:
      return FireBeam(shot);
    case Power1Family::Dash:
      return Dash();
    case Power1Family::Orb:
      // From here on a hit on the fighter no longer takes the orb with it. The handle is cleared
      // before the orb is started, and scrPower1Moltar still leads to it.
      owner.objSkill = nullptr;
      owner.ShowHandEffects(false);
      // Empty when the orb was destroyed during the charge; the release then only puts out the
      // hands.
      if (scrPower1Moltar) scrPower1Moltar->Action();
      return;
    case Power1Family::Thrown:
      return Throw();
    case Power1Family::Ray:
      // Unlike the orb and the ball, the ray keeps its place in owner.objSkill, so it stays within
      // reach of the fighter's hit reset after it has started.
      if (objSkill) objSkill->Get<BaseSkill>()->Action();
      owner.ShowHandEffects(false);
      return;
    case Power1Family::Ball:
      if (objSkill) {
        // A ball whose template carries no thrower cannot fly, and must not stay over the head.
        if (BaseSkill* ball = objSkill->Get<BaseSkill>()) {
          ball->Action();
        } else {
          objSkill->Destroy();
        }
      }
      owner.objSkill = nullptr;
      owner.ShowHandEffects(false);
      return;
    case Power1Family::Volley:
      // Returns at once; the darts leave over the following 0.6 seconds.
      Run(IEActiveSkillDremm());
      return;
  }
}

void ActiveSKillNexa_Ardo::FireBeam(const Power1Shot& shot) {
  FighterBehaviour& owner = *fighter;
  const Power1Kind& kind = *shot.kind;
  GameObject& beam = Pool::Spawn(GameManager::Instance()->arrPrefabSkillPower1.at(std::size_t(shot.skillTemplate)));
  // Only the fighter's handle is set. This skill's objSkill is left alone, since a beam is spawned
  // and fired in one go and no later step has to find it.
  owner.objSkill = beam;
  owner.TiltToOpponent(true);
  if (kind.hasSound) {
    if (IsHero()) {
      Sound().PlaySoundPlayer(HeroSound::kPowerShot);
    } else {
      Sound().PlaySoundEnemy(EnemySound::kPowerShot);
    }
  }
  BaseSkill& skill = *beam.Get<BaseSkill>();
  SetUp(skill, shot.hitEffect, kDamageShare);
  // Written after the set-up, whose own parameters carry a timeDestroy of 0, and before the beam
  // starts: 2 seconds for the first three kinds of the table, 0 for the other beams.
  skill.timesDestroy = kind.timeDestroy;
  skill.Action();
  const bool fromHand = IsHero() && kind.heroFromHand;
  // Done last, so that this position stands whatever the set-up and the start did to it. The beam
  // was spawned without one.
  beam.position = (fromHand ? owner.posSkill1 : owner.posSkillPower1)->WorldPosition();
}

void ActiveSKillNexa_Ardo::Dash() {
  FighterBehaviour& owner = *fighter;
  const FighterBehaviour& opponent = owner.Opponent();
  if (!objSkill) objSkill = owner.collDash;
  objSkill->SetActive(true);
  // Has to be taken before the tween moves the fighter, as IEdelayEndAction puts it back here.
  posSave = owner.Position();
  owner.ghostTrail->emitting = true;

  BaseSkill* box = objSkill->Get<BaseSkill>();
  // The strike is added on the first dash only; later ones find it on the box again.
  if (!box) box = &objSkill->Add<Power1DashStrike>();
  // The false leaves isTurnOffColl unset, as the box is used again and not pooled. The next line
  // switches its collider on for each dash all the same.
  SetUp(*box, Power1For(Characters::Corvek).hitEffect, kDamageShare, false);
  if (Collider* collider = objSkill->Get<Collider>()) collider->SetEnabled(true);

  const Vec2 from = owner.Position(), to = opponent.Position();
  // From (0, 0) at an opponent at (4, 0) the end is (6, 0), a way of 6 units that takes 0.06
  // seconds; coming from the right, the end lies 2 units to the opponent's left. With both at the
  // same x the second branch applies.
  const float x = to.x + (from.x < to.x ? kDashBeyond : -kDashBeyond);
  const Vec2 end{x, HeightOnLine(from, to, x)};
  dash_ =
      Tween::Move(owner.Owner(), end, kDashSecondsPerUnit * Distance(from, end)).Ease(Ease::Linear).OnComplete([this] {
        Run(IEdelayEndAction(kDashHold));
      });
}

Routine ActiveSKillNexa_Ardo::IEdelayEndAction(float _time) {
  co_await Seconds(_time);
  FighterBehaviour& owner = *fighter;
  owner.ShowHandEffects(false);
  owner.ghostTrail->emitting = false;
  // A jump and not a walk back: after the hold the fighter stands at once where the dash began.
  owner.Owner().position = posSave;
  if (objSkill) objSkill->SetActive(false);
}

void ActiveSKillNexa_Ardo::Throw() {
  FighterBehaviour& owner = *fighter;
  // Let go before the throw, so that a hit on the thrower does not destroy a seed in flight.
  owner.objSkill = nullptr;
  owner.ShowHandEffects(false);
  // The seed may have been destroyed during the charge; there is nothing to throw then, but the
  // hands are already dark.
  if (!objSkill) return;
  GameObject& seed = *objSkill;
  // The counterpart of OnSkill, which switched it off; without this the seed would pass through
  // the opponent.
  if (Collider* collider = seed.Get<Collider>()) collider->SetEnabled(true);
  const Vec2 from = seed.WorldPosition(), to = owner.Opponent().Position();
  // The side comes from the thrower's position, the slope from the seed's. With the thrower at x =
  // 0, the seed at (0, 2) and the opponent at (5, 1), the end is (15, -1), about 15.3 units away
  // and 0.61 seconds in flight.
  const float x = to.x + (owner.Position().x < to.x ? kThrowBeyond : -kThrowBeyond);
  const Vec2 end{x, HeightOnLine(from, to, x)};
  Tween::Move(seed, end, kThrowSecondsPerUnit * Distance(from, end)).Ease(Ease::Linear).OnComplete([&seed] {
    seed.Destroy();
  });
}

Routine ActiveSKillNexa_Ardo::IEActiveSkillDremm() {
  const Power1Kind& volley = Power1For(Characters::Dremm);
  for (int i = 0; i < kVolleyDarts; ++i) {
    // No wait before the first dart, so seven darts need six gaps and the last leaves 0.6 seconds
    // after the first.
    if (i > 0) co_await Seconds(kVolleyGap);
    FighterBehaviour& owner = *fighter;
    // Read afresh for each dart, so the volley follows a fighter that moves. The darts go into
    // neither objSkill handle, and one that has left is not tied to the fighter's hit reset.
    const GameObject& anchor = IsHero() ? *owner.posSkill1 : *owner.posSkillPower1;
    GameObject& dart = Pool::Spawn(GameManager::Instance()->arrPrefabSkillPower1.at(std::size_t(volley.skillTemplate)),
                                   anchor.WorldPosition());
    owner.ShowHandEffects(false);
    BaseSkill& skill = *dart.Get<BaseSkill>();
    skill.types = targetType;
    SetUp(skill, volley.hitEffect, kVolleyShare);
    skill.timesDestroy = kLingeringDart;
    skill.Action();
  }
}

void ActiveSKillNexa_Ardo::OnFinished() {
  GameManager& game = *GameManager::Instance();
  if (IsHero()) {
    if (EnemyController* enemy = game.enemyController.Get()) enemy->isFeeze = false;
  }
  // Takes back the tilt that the beam and the orb gave the fighter; for the other kinds there is
  // none to undo.
  fighter->TiltToOpponent(false);
  if (IsHero() && game.IsTutorialStep(TutorialStep::kEnergyWave)) {
    game.HideTutorialHint();
    game.btnSkillCanvas->SetRaycastBtn(false, false, false, false, false, false, false, false, false);
    Run(IEWaitOpenTut());
  }
}

Routine ActiveSKillNexa_Ardo::IEWaitOpenTut() {
  constexpr float kWait = 1, kWalk = 1, kGap = 2;
  co_await Seconds(kWait);
  GameManager& game = *GameManager::Instance();
  EnemyController& enemy = *game.enemyController;
  const Vec2 hero = game.charController->Position();
  enemy.anim->SetFloat("Movement", 1);
  enemy.anim->SetFloat("isMoveForward", 1);
  // The walk ends 2 units from the hero, at the hero's height: with the hero at x = 3 and a
  // Facing() of -1, at x = 5. The hero's position is taken once, before the walk. The callback
  // tests enemyController again because a second has passed by then.
  Tween::Move(enemy.Owner(), {hero.x - enemy.Facing() * kGap, hero.y}, kWalk).Ease(Ease::Linear).OnComplete([&game] {
    if (game.enemyController) game.enemyController->MoveEnd();
    game.AdvanceTutorial();
  });
}

void ActiveSKillNexa_Ardo::Interrupt() {
  BasePowerSkill::Interrupt();
  // Only a dash in flight needs more than the base class does. IEdelayEndAction starts from the
  // tween's completion, so for a dash cut short the trail and the box are switched off here.
  if (!dash_.IsPlaying()) return;
  // Struck on its way through, the fighter stops where it is and drops the strike.
  dash_.Kill();
  fighter->ghostTrail->emitting = false;
  if (objSkill) objSkill->SetActive(false);
}

}  // namespace brawlora
