/*
 * Carries a fighter's second power skill from charge to release, steered by one Power2Variant row.
 * OnSkill(true) dims the scene and has Prepare put up the row's lights, ally, dragons or held
 * object; OnAction restores the scene and has Fire choose the release. Between the two, objSkill
 * holds the object, posSave the caster's spot and objCharHelp_ the ally. Take returns null for a
 * template that the array lacks, and its callers then leave that part out.
 */
#include "battle/skills/power2/active_skill_power2.h"

#include "battle/allies/char_help.h"
#include "battle/camera/camera_controller.h"
#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/fighters/hero/char_controller.h"
#include "battle/match/game_manager.h"
#include "battle/match/tutorial_steps.h"
#include "battle/projectiles/dragon_skill_shot.h"
#include "battle/projectiles/skills_movement.h"
#include "engine/core/random.h"
#include "engine/draw/particles.h"
#include "engine/scene/pool.h"
#include "foundation/audio/sound_control_in_game.h"
#include "foundation/player/variable_system.h"

namespace brawlora {
namespace {

constexpr float kEffectSeconds = 5, kShake = 0.2f;
/// Where an object over the head is put, from the feet: a little behind.
constexpr float kOverHeadBack = 0.5f;
/// The blade turns upright, waits, and sinks this far into the hands.
constexpr float kSwordUpright = 90, kSwordSink = 0.6f, kSwordSinkSeconds = 1, kSwordSinkDelay = 1;
/// A dragon drifts out to its starting point, whole units off the chest, and is released there.
constexpr int kDragonLeft = -1, kDragonRight = 1, kDragonLow = -3, kDragonHigh = 3;
constexpr float kDragonDriftSeconds = 2;
/// The two beams of a twin shot are this far above and below the hand.
constexpr float kTwinBeamGap = 0.5f;
/// The rising shot starts this far under the opponent's feet, in a slow motion of this pace and real length.
constexpr float kRisingDepth = 10, kRisingSlowScale = 0.5f, kRisingSlowSeconds = 2;
/// The volley follows the release after this long, and its two shots this far apart, spread up and down.
constexpr float kVolleyDelay = 0.05f, kVolleyGap = 0.1f, kVolleySpread = 1;
constexpr int kVolleySlowest = 25, kVolleyFastest = 29;
/// The comet leaves from this high over the feet.
constexpr float kCometHeight = 1;

GameManager& Game() { return *GameManager::Instance(); }

bool IsAmong(int id, std::span<const int> ids) { return std::ranges::find(ids, id) != ids.end(); }

}  // namespace

// OnSkill and OnAction each ask for the row, so charge and release fit together only while the
// caster's kind and id stay the same. The hero's side has no enemy id to give and passes 0.
const Power2Variant& ActiveSkillPower2::Variant() const {
  const FighterBehaviour& caster = *fighter;
  const int enemyId = IsHero() ? 0 : enemyController->Id;
  return VariantFor(caster.character, targetType, VariantId(caster.character, targetType, enemyId));
}

void ActiveSkillPower2::ActiveSkill() {
  if (IsCooldown) return;
  // Goes by the picked hero on both sides, so the player's choice quickens the enemy's charge as
  // well.
  if (IsAmong(VariableSystem::IDSelected, QuickChargeHeroes())) TimeSkillCharge = kQuickCharge;
  constexpr int kPaleGiant = 63;
  // Stands after the quick charge and overrides it when both apply.
  if (!IsHero() && VariableSystem::gameMode != GameMode::Story && enemyController->Id == kPaleGiant) {
    TimeSkillCharge = kPaleGiantCharge;
  }
  BeginCharge(1);
}

// Common values for everything this skill fires. SendDragons and ShootVolley change one field of
// the result before they hand it on. The damage is fixed at the call, so a held object keeps the
// base of the moment it was put up.
SkillHitParams ActiveSkillPower2::Hit(int effect, float share, float destroyTime) const {
  return {.damage = share * fighter->DamageBase(),
          .isDestroyWhenHit = false,
          .timeDestroy = destroyTime,
          .idEffHit = effect,
          .timeDesEffHit = kEffectSeconds,
          .isShake = true,
          .timeSharking = kShake,
          .isHitFalling = true,
          .isTurnOffColl = true};
}

// Has to come before the object's Action, since this gives it its owner and its damage.
void ActiveSkillPower2::SetUp(BaseSkill& skill, const SkillHitParams& hit) const {
  if (IsHero()) {
    skill.Init(*controller, hit);
  } else {
    skill.InitEnemy(*enemyController, hit);
  }
}

GameObject* ActiveSkillPower2::Take(int prefab, Vec2 at) const {
  const auto& templates = Game().arrPrefabSkillPower2;
  // std::ssize is signed, so a prefab of -1 compares as below zero; only an index that passes both
  // tests is cast.
  if (prefab < 0 || prefab >= std::ssize(templates)) return nullptr;
  return &Pool::Spawn(templates[std::size_t(prefab)], at);
}

// The release works through this skill's handle, the fighter's hit reset through the other.
// Dropping the second therefore does not stop the first.
void ActiveSkillPower2::Keep(GameObject& object) {
  objSkill = object;
  fighter->objSkill = object;
}

void ActiveSkillPower2::Voice() const {
  SoundControlInGame& sound = *SoundControlInGame::Instance();
  if (IsHero()) {
    sound.PlayVoicePlayer(HeroVoice::kUltimate);
  } else {
    sound.PlayVoiceEnemy(EnemyVoice::kUltimate);
  }
}

// Makes no sound for an enemy.
void ActiveSkillPower2::PlayShotSound() const {
  if (IsHero()) SoundControlInGame::Instance()->PlaySoundPlayer(HeroSound::kPowerShot);
}

// Charging.

void ActiveSkillPower2::OnSkill(bool isValue) {
  // The end of the charge changes nothing here: the glows go out in Fire, the hands in OnFinished.
  if (!isValue) return;
  const bool isDuel = VariableSystem::gameMode == GameMode::Pvp || VariableSystem::gameMode == GameMode::Challenge;
  if (IsHero() && isDuel) Game().enemyController->OnAppear();
  Prepare(Variant());

  Game().bgBlack->SetActive(true);
  CameraController& camera = *Game().cameraController;
  // Shows the caster's side alone until OnAction brings both fighters back into view.
  camera.isDualTarget = false;
  camera.isShowTarget1 = IsHero();
  camera.isShowTarget2 = !IsHero();
  camera.isZoomIn = true;
}

void ActiveSkillPower2::Prepare(const Power2Variant& variant) {
  FighterBehaviour& caster = *fighter;
  // The ally of the last use may still be flying off; it is the one ally of this caster until it has gone. The
  // enemy then shows nothing of its charge, the hero only its own glow.
  const bool allyStays = variant.summonsAlly && objCharHelp_;
  if (allyStays && !IsHero()) return;
  if (variant.voice) Voice();
  if (variant.kiGlow) caster.effChargeKI->SetActive(true);
  if (variant.chargeGlow) caster.effChargeSkill->SetActive(true);
  if (variant.hands) caster.ShowHandEffects(true);
  // Taken during the charge, before any move of the release; IEEndAction puts the caster back
  // here.
  if (variant.savesSpot) posSave = caster.Position();
  if (variant.summonsAlly && !allyStays) {
    objCharHelp_ = CharHelp::Enter(caster);
    // Belongs to the new ally: left at true from the last use, it would keep Fire from sending
    // this one off.
    allyHasLeft_ = false;
  }
  // Dragons are not kept in objSkill: each is released by its own tween, without waiting for
  // OnAction.
  if (variant.dragons) return SendDragons(variant);
  if (variant.place == Power2Place::None) return;

  Vec2 at = caster.posSkillPower2->WorldPosition();
  // With an above of 2, a caster at (3, 0) gets the object at (2.5, 2).
  if (variant.place == Power2Place::Above) at = caster.Position() + Vec2(-kOverHeadBack, variant.above);
  if (variant.place == Power2Place::Power1Anchor) at = caster.posSkillPower1->WorldPosition();
  GameObject* object = Take(variant.prefab, at);
  if (!object) return;
  Keep(*object);
  // Only the first child is asked for an emitter, so the sparkles have to come first in the
  // template.
  if (variant.sparkles && !object->Children().empty()) {
    if (auto* sparkles = object->Children().front()->Get<ParticleEmitter>()) sparkles->Play();
  }
  if (variant.place == Power2Place::SwordDrop) {
    object->rotation = kSwordUpright;
    // A blade put up at a height of 3 stays there for a second, then sinks to 2.4 during the next.
    Tween::Move(*object, at - Vec2(0, kSwordSink), kSwordSinkSeconds).Delay(kSwordSinkDelay).Ease(Ease::Linear);
  }
  // The object is fully set up while it is held, so that Release has only to start it.
  SetUp(*object->Get<BaseSkill>(), Hit(variant.hitEffect, kDamageShare, variant.destroyTime));
}

void ActiveSkillPower2::SendDragons(const Power2Variant& variant) {
  const Vec2 from = fighter->Center();
  for (int i = 0; i < kDragons; ++i) {
    GameObject* object = Take(variant.prefab, from);
    // All the dragons share one template, so if it is missing for the first there is no point in
    // trying the others.
    if (!object) return;
    auto* dragon = object->Get<DragonSkillShot>();
    SkillHitParams hit = Hit(variant.hitEffect, kDragonShare);
    // A dragon is gone once it strikes, unlike the skill's other objects, for which Hit leaves
    // this off.
    hit.isDestroyWhenHit = true;
    SetUp(*dragon, hit);
    const Vec2 start =
        from + Vec2(float(Random().Range(kDragonLeft, kDragonRight)), float(Random().Range(kDragonLow, kDragonHigh)));
    // The callback holds a Ref and tests it, because the dragon may be gone before its two seconds
    // of drift are over.
    Ref<DragonSkillShot> released = *dragon;
    Tween::Move(*object, start, kDragonDriftSeconds).OnComplete([released] {
      if (released) released->_Init();
    });
  }
}

// Releasing.

void ActiveSkillPower2::OnAction() {
  Game().cameraController->ShakeCamera();
  Game().bgBlack->SetActive(false);
  CameraController& camera = *Game().cameraController;
  camera.isDualTarget = true;
  camera.isShowTarget1 = camera.isShowTarget2 = false;
  camera.isZoomIn = false;
  Fire(Variant());
}

void ActiveSkillPower2::Fire(const Power2Variant& variant) {
  FighterBehaviour& caster = *fighter;
  // The handle stays filled while the ally flies off, and a further use can come here in that
  // time. The flag keeps Leave from being called twice for one ally.
  if (CharHelp* ally = objCharHelp_.Get(); ally && !allyHasLeft_) {
    ally->Leave();
    allyHasLeft_ = true;
  }
  if (variant.hidesKiGlow) caster.effChargeKI->SetActive(false);
  switch (variant.fire) {
    case Power2Fire::Nothing:
      return;
    case Power2Fire::Release: {
      // Read from this skill's own handle, so clearing the fighter's in the next line does not
      // lose it. It is empty when a hit has destroyed the object.
      GameObject* object = objSkill.Get();
      if (variant.forgets) caster.objSkill = nullptr;
      if (object) object->Get<BaseSkill>()->Action();
      return;
    }
    case Power2Fire::EndVolley:
      // Ardo is passed whoever the caster is: in IEEndAction this value selects the branch that
      // shoots the volley.
      Run(IEEndAction(kVolleyDelay, Characters::Ardo));
      return;
    case Power2Fire::Comet: {
      GameObject* comet = Take(variant.firePrefab, caster.Position() + Vec2(-kOverHeadBack, kCometHeight));
      if (!comet) return;
      // Spawned, set up and started in one step, as nothing of the comet was shown during the
      // charge.
      Keep(*comet);
      BaseSkill& skill = *comet->Get<BaseSkill>();
      SetUp(skill, Hit(variant.fireEffect));
      skill.Action();
      return;
    }
    case Power2Fire::Beam: {
      const auto& templates = Game().arrPrefabSkillPower2;
      if (variant.firePrefab >= std::ssize(templates)) return;
      caster.effChargeSkill->SetActive(false);
      // The cut-in ally leaves here, with the allies' own code.
      PlayShotSound();
      caster.TiltToOpponent(false);
      FireBeam(templates[std::size_t(variant.firePrefab)], caster.posSkill1->WorldPosition(),
               Hit(variant.fireEffect, kDamageShare, variant.destroyTime), &FighterBehaviour::objSkill);
      return;
    }
    case Power2Fire::Power1Beam: {
      const auto& templates = Game().arrPrefabSkillPower1;
      if (templates.empty()) return;
      caster.effChargeSkill->SetActive(false);
      PlayShotSound();
      caster.TiltToOpponent(false);
      // Entry 0 of the first power skill's templates, the blue beam of its table, but with this
      // skill's effect and damage.
      FireBeam(templates.front(), caster.posSkill1->WorldPosition(), Hit(variant.fireEffect),
               &FighterBehaviour::objSkill);
      // Its set-up turned it; it starts at the hand all the same.
      if (caster.objSkill) caster.objSkill->SetWorldPosition(caster.posSkill1->WorldPosition());
      return;
    }
    case Power2Fire::TwinBeams: {
      const auto& templates = Game().arrPrefabSkillPower2;
      if (variant.firePrefab >= std::ssize(templates)) return;
      PlayShotSound();
      caster.TiltToOpponent(true);
      const Vec2 hand = caster.posSkill1->WorldPosition();
      const SkillHitParams hit = Hit(variant.fireEffect, kTwinBeamShare);
      const ObjectTemplate& recipe = templates[std::size_t(variant.firePrefab)];
      // From a hand at a height of 1 the beams leave at 1.5 and 0.5. Each has a handle of its own
      // on the fighter; with a shared one the second would push out the first.
      FireBeam(recipe, hand + Vec2(0, kTwinBeamGap), hit, &FighterBehaviour::objSkill);
      FireBeam(recipe, hand - Vec2(0, kTwinBeamGap), hit, &FighterBehaviour::objSkill_Bonus);
      return;
    }
    case Power2Fire::RisingShot:
      return FireRisingShot(variant);
  }
}

// The slot is a pointer to a member, by which the caller says which of the fighter's handles gets
// the beam. This skill's own objSkill is not touched.
void ActiveSkillPower2::FireBeam(const ObjectTemplate& recipe, Vec2 at, const SkillHitParams& hit,
                                 Ref<GameObject> FighterBehaviour::* slot) {
  FighterBehaviour& caster = *fighter;
  GameObject& beam = Pool::Spawn(recipe, at);
  caster.*slot = beam;
  BaseSkill& skill = *beam.Get<BaseSkill>();
  SetUp(skill, hit);
  skill.Action();
}

void ActiveSkillPower2::FireRisingShot(const Power2Variant& variant) {
  FighterBehaviour& caster = *fighter;
  // Taken once, at the release: below an opponent at (5, 0) the shot starts at (5, -10), and the
  // start does not follow a later step aside.
  const Vec2 under = caster.Opponent().Position() - Vec2(0, kRisingDepth);
  GameObject* shot = Take(variant.firePrefab, under);
  if (!shot) return;
  objSkill = *shot;
  // Clears whatever the charge left there, so that the fighter's hit reset does not reach the
  // rising shot.
  caster.objSkill = nullptr;
  caster.ShowHandEffects(true);
  BaseSkill& skill = *shot->Get<BaseSkill>();
  SetUp(skill, Hit(variant.fireEffect));
  skill.Action();
  // Comes only after a shot was really spawned. Two real seconds at half pace let one second of
  // the fight go by.
  Game().PlaySlowMotionEffect(kRisingSlowScale, kRisingSlowSeconds);
}

// One wait with two possible ends, chosen by _char: KidBrusk goes back to posSave, Ardo shoots the
// volley. Any other value ends after the wait.
Routine ActiveSkillPower2::IEEndAction(float _time, Characters _char) {
  co_await Seconds(_time);
  if (_char == Characters::KidBrusk) {
    fighter->Owner().position = posSave;
    co_return;
  }
  if (_char != Characters::Ardo) co_return;
  // With the delay that Fire passes, the shots leave 0.05 and 0.15 seconds after the release.
  ShootVolley(0);
  co_await Seconds(kVolleyGap);
  ShootVolley(1);
}

void ActiveSkillPower2::ShootVolley(int shot) {
  FighterBehaviour& caster = *fighter;
  const Vec2 from = (IsHero() ? caster.posSkill1 : caster.posSkillPower1)->WorldPosition();
  // The height is drawn for each shot, within 1 unit of the hand: between 0 and 2 for a hand at 1.
  // The hand's place is read per shot too, so the second follows a caster that has moved.
  GameObject* object = Take(Power2Prefab::kVolleyShot, from + Vec2(0, Random().Range(-kVolleySpread, kVolleySpread)));
  if (!object) return;
  auto& skill = *object->Get<SkillsMovement>();
  skill.speed = float(Random().Range(kVolleySlowest, kVolleyFastest + 1));
  SkillHitParams hit = Hit(2, kVolleyShare);
  // Only the second shot carries the fall; the first strikes without it.
  hit.isHitFalling = shot == 1;
  SetUp(skill, hit);
  object->tag = IsHero() ? Tag::kHeroPower2 : Tag::kEnemyPower2;
  skill.Action();
}

// Runs for every kind of release, so it also ends the tilt that the twin beams leave on and the
// hand lights that the rising shot turns on.
void ActiveSkillPower2::OnFinished() {
  fighter->ShowHandEffects(false);
  fighter->TiltToOpponent(false);
  // Only the hero's own use moves the lesson on; an enemy's during the same step does not count.
  if (IsHero() && Game().IsTutorialStep(TutorialStep::kUltimate)) Game().AdvanceTutorial();
}

}  // namespace brawlora
