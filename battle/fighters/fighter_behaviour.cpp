/*
 * Carries out the rules that both sides share: facing, animation, contacts, knock-downs, cancelled
 * skills and the swap with an ape. Each fighter looks up its opponent through the game manager
 * whenever it needs it, so a swap takes effect at once and no reference to the other side goes
 * stale. On every unpaused tick Animate turns the fighter, copies the state of its skills into
 * flags and passes these to the animator. Contacts come in through the collision callbacks, which
 * sort them by tag and hand them to the virtual handlers of the hero or the enemy.
 */
#include "battle/fighters/fighter_behaviour.h"

#include "battle/allies/char_help.h"
#include "battle/camera/camera_controller.h"
#include "battle/fighters/effects/aura.h"
#include "battle/fighters/effects/shield.h"
#include "battle/fighters/effects/teleport_flash.h"
#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/fighters/hero/char_controller.h"
#include "battle/fighters/stance.h"
#include "battle/match/game_manager.h"
#include "battle/skills/active_skill_melee_atk.h"
#include "engine/animation/animator.h"
#include "engine/animation/ghost_trail.h"
#include "engine/physics/collider.h"
#include "foundation/core/utils.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/player/variable_system.h"

namespace brawlora {
namespace {

constexpr float kKnockDownDistance = 7;
constexpr float kKnockDownTimeScale = 0.4f, kKnockDownSlowSeconds = 1.5f;
/// Two fighters on the ground differ in height by up to this much, which is no reason to tilt.
constexpr float kLevelTolerance = 0.45f;
constexpr std::array kSummoningHeroes{19, 20, 42, 43, 44, 71, 74, 75, 81};

}  // namespace

GameManager& FighterBehaviour::Game() { return *GameManager::Instance(); }

FighterBehaviour& FighterBehaviour::InPlay(TargetType side) {
  if (side == TargetType::Player) return *Game().charController;
  return *Game().enemyController;
}

FighterBehaviour& FighterBehaviour::Opponent() const {
  return InPlay(IsHero() ? TargetType::Enemy : TargetType::Player);
}

bool FighterBehaviour::IsDuel() {
  return VariableSystem::gameMode == GameMode::Pvp || VariableSystem::gameMode == GameMode::Challenge;
}

bool FighterBehaviour::HasSummoningPose(HeroID id) { return std::ranges::count(kSummoningHeroes, id) > 0; }

// The cap weighs far more than the second term: going from a cap of 500 to 1000 adds 1 to the
// step, while 100 more Ki adds 0.04. A cap of 250 with no Ki gives exactly 1.
float FighterBehaviour::ChargeStep(float kiCap, float ki) { return (kiCap - 250) / 500 + 1 + ki / 5 * 0.002f; }

void FighterBehaviour::SetStandardKiCosts() {
  KiUsingTele = 25;
  kiUsingSkill1 = 15;
  kiUsingPower1 = 100;
  kiUsingPower2 = 150;
}

void FighterBehaviour::ChooseEffectSet() {
  if (!isHaveAnotherEffhand) return;
  effHandL = effHandL_2;
  effHandR = effHandR_2;
  effChargeSkill = effChargeSkill_2;
}

Vec2 FighterBehaviour::Center() const { return aim->WorldPosition(); }

// Any count other than 0 means power skill 2.
BasePowerSkill& FighterBehaviour::CurrentPowerSkill() const {
  return powerSkillCount == 0 ? *activeSkillPower1 : *activeSkillPower2;
}

// Facing, and what is shown.

void FighterBehaviour::ScaleCheck() {
  const float heroX = InPlay(TargetType::Player).Position().x;
  const float enemyX = InPlay(TargetType::Enemy).Position().x;
  // Level with each other, the enemy takes the side toward the middle, which it can reach whichever wall they share.
  const bool heroOnRight = heroX == enemyX ? heroX > 0 : heroX > enemyX;
  const float heroFacing = heroOnRight ? -1 : 1;
  const float facing = IsHero() ? heroFacing : -heroFacing;
  // Mirrored, the same tilt would point up instead of down.
  if (facing != facing_) aim->rotation = -aim->rotation;
  facing_ = facing;
  // Taking the absolute value first keeps the size, which is above 1 for an ape, and keeps
  // repeated calls from flipping the fighter back and forth.
  aim->scale.x = std::abs(aim->scale.x) * facing;
}

void FighterBehaviour::TiltToOpponent(bool tilted) {
  aim->rotation = 0;
  if (!tilted) return;
  // The facing must be current before it is used as the sign of the tilt below.
  ScaleCheck();
  const Vec2 toOpponent = Opponent().Position() - Position();
  if (std::abs(toOpponent.y) < kLevelTolerance) return;
  // The angle is measured as if the opponent stood to the right, then signed by the facing. An
  // opponent 3 to the left and 3 up gives an eighth of a turn, negated because the mirrored aim
  // would otherwise point down.
  aim->rotation = facing_ * AngleOf({std::abs(toOpponent.x), toOpponent.y});
}

void FighterBehaviour::ShowHandEffects(bool shown) const {
  effHandL->SetActive(shown);
  effHandR->SetActive(shown);
}

void FighterBehaviour::SetChargingKi(bool charging) {
  isChargeKI = charging;
  effChargeKI->SetActive(charging);
}

void FighterBehaviour::OnActiveAura(bool isActive) {
  if (isActive) {
    // The skin is looked up just for showing, so hiding the aura works without an entry for the
    // special's owner.
    const int skin = Game().dataIngame.gorvanSkinData.at(SpecialOwner()).idAura;
    skeletonAura->Get<Aura>()->SetColor(KiColor(static_cast<TypeColorKI>(skin)));
  }
  skeletonAura->SetActive(isActive);
}

void FighterBehaviour::ShowMove(MoveType pose) const {
  anim->SetFloat("Movement", 1);
  anim->SetFloat("isMoveForward", float(pose));
}

void FighterBehaviour::ShowRest() const {
  anim->SetFloat("Movement", 0);
  anim->SetFloat("isMoveForward", float(MoveType::Foward));
}

void FighterBehaviour::FollowSkills() {
  isAttack = activeMeleeAtk->IsActive;
  timePressed = activeMeleeAtk->timePressed;
  isSkill1 = activeSkillSpam->IsActive;
  isChargeSkill = CurrentPowerSkill().isCharging;
  isPowerSkill = CurrentPowerSkill().isSkilling;
}

// FollowSkills has to precede UpdateAnimator, or the animator would get the skill flags of the
// tick before. During a pause neither runs, so the parameters keep their last values.
void FighterBehaviour::Animate() {
  // Set here, since an ape may come or go during a pause.
  anim->speed = Game().isPaused ? 0 : 1;
  if (Game().isPaused) return;
  ScaleCheck();
  FollowSkills();
  UpdateAnimator();
}

void FighterBehaviour::UpdateAnimator() {
  anim->SetBool("isDie", isDie);
  anim->SetBool("isHit", isHit);
  anim->SetBool("isHitFalling", isFalling);
  anim->SetBool("isStandUp", isStandUp);
  anim->SetBool("isBlock", isBlock);
  anim->SetBool("isChargeKI", isChargeKI);
  anim->SetBool("isTeleport", isTeleport);
  anim->SetBool("Attack1", isAttack);
  anim->SetBool("isSkill1", isSkill1);
  anim->SetBool("isChargeSkill", isChargeSkill);
  anim->SetBool("isSkillPower", isPowerSkill);
  // When both fighters are dead, neither takes the victory pose.
  anim->SetBool("isVictory", Opponent().isDie && !isDie);
  anim->SetFloat("attackCount", float(timePressed));
  anim->SetFloat("powerSkillCount", float(powerSkillCount));
  anim->SetFloat("isOnGround", isOnGround ? 1 : 0);
  // Only the hero's finisher opens its hit box after a wind-up, so only its clip may show one.
  anim->SetFloat("finisherWindUp", IsHero() ? 1 : 0);
  effShield->SetActive(isBlock);
}

// Contacts.

void FighterBehaviour::ActiveCollider(int id, bool isAtk) {
  const auto set = [&](GameObject& box) {
    // A strike is renewed on the change from closed to open. Asking again for a box that is
    // already open leaves the strike spent, so it cannot land twice in one opening.
    if (isAtk && !box.IsActiveSelf()) strikeSpent_ = false;
    box.SetActive(isAtk);
  };
  if (id != kPunch && id != kKick) {
    set(*collMeleeSpecial);
    return;
  }
  for (GameObject* box : id == kPunch ? collPunchs : collKicks) set(*box);
}

void FighterBehaviour::CloseAllCollider() {
  for (const int id : {kPunch, kKick, kSpecialMelee}) ActiveCollider(id, false);
}

void FighterBehaviour::OnCollisionEnter(const Collision& collision) {
  const std::string& tag = collision.other.tag;
  if (tag == Tag::kGround) {
    isOnGround = true;
    // Zero gravity means that no drop is in progress, so touching the ground is noted but OnLanded
    // is not called. Drop is what gives the body its gravity.
    if (rig->gravityScale == 0) return;
    StopFalling();
    OnLanded();
    return;
  }
  const bool isNormal = tag == (IsHero() ? Tag::kEnemyMelee : Tag::kHeroMelee);
  const bool isSpecial = tag == (IsHero() ? Tag::kEnemySpecialMelee : Tag::kHeroSpecialMelee);
  // The tag is tested first, so a contact of another kind does not use up the strike. The flag
  // belongs to the attacker: when both fists touch in one opening, the first contact finds false
  // and lands, and the second finds true and is dropped.
  if ((!isNormal && !isSpecial) || std::exchange(Opponent().strikeSpent_, true)) return;
  if (isNormal) {
    OnMeleeContact(collision.point);
  } else {
    OnSpecialMeleeContact(collision.point);
  }
}

void FighterBehaviour::OnCollisionExit(const Collision& collision) {
  // A contact that ends while the body's collider is switched off does not mean that the fighter
  // has left the ground.
  if (collision.other.tag == Tag::kGround && boxColl2D->IsEnabled()) isOnGround = false;
}

// Being hit.

void FighterBehaviour::ShowHitEffect(int id, Vec2 point, float seconds) {
  const auto& effects = Game().lstEffHit;
  // An index outside the list shows nothing, so a negative id can stand for no effect.
  if (id >= 0 && id < std::ssize(effects)) Pool::Recycle(Pool::Spawn(effects[id], point), seconds);
}

void FighterBehaviour::ShowImpact(const Hit& hit) {
  if (hit.isDestroyObjGD && hit.objGiveDamage) Utils::DelayRecycleObj(*hit.objGiveDamage, hit.timeDesObjGiveDame);
  ShowHitEffect(hit.idEffHit, hit.vtEffHit, hit.timeDesEffHit);
}

void FighterBehaviour::ShakeFor(const Hit& hit) {
  constexpr float kSeconds = 0.3f;
  if (hit.isShake) Game().cameraController->ShakeCamera(kSeconds, hit.timeShaking, true);
}

void FighterBehaviour::ShakeForMelee() {
  constexpr float kSeconds = 0.1f, kAmount = 0.1f;
  Game().cameraController->ShakeCamera(kSeconds, kAmount, true);
}

// Called on the fighter that is struck, so the damage comes from the opponent: a base of 120 makes
// a hit of 240.
Hit FighterBehaviour::SpecialMeleeHit(Vec2 point) const {
  return {.damage = 2 * Opponent().DamageBase(),
          .idEffHit = kSpecialMeleeHitEffect,
          .timeDesEffHit = 0.4f,
          .vtEffHit = point,
          .isShake = true,
          .timeShaking = 0.2f,
          .isHitFalling = true};
}

void FighterBehaviour::ShowBlocked() const { effShield->Get<Shield>()->Ripple(); }

void FighterBehaviour::ShowHurt() const {
  constexpr Color kFlash = Color::Hex(0xFFFFFF, 0.8f);
  figure->Flash(kFlash);
}

void FighterBehaviour::Flinch() const { anim->SetTrigger("Damage"); }

// Both limits act on the end point, not on the length of the slide. With the opponent at 12, this
// fighter at 14 and a distance of 7, the gap would be 9 and the target 21, which the arena cuts to
// 16.8. Fighters at the same x count as having the opponent on the right, so this one slides left.
void FighterBehaviour::KnockBack(float distance, float seconds) {
  constexpr float kWidestGap = GameManager::maxCenterPoint / 2;
  const float opponentX = Opponent().Position().x;
  const float away = Position().x > opponentX ? 1 : -1;
  const float gap = std::min(std::abs(Position().x - opponentX) + distance, kWidestGap);
  const float target = std::clamp(opponentX + away * gap, -kArenaHalfWidth, kArenaHalfWidth);
  // Two slides at once would both write x, so the older one ends first.
  knockBack_.Kill();
  knockBack_ = Tween::MoveX(Owner(), target, seconds).Ease(Ease::Linear);
}

void FighterBehaviour::Topple(float gravityScale) {
  Flinch();
  isFalling = true;
  timerHitFalling = 0;
  Drop(gravityScale);
  ghostTrail->emitting = true;
  Game().PlaySlowMotionEffect(kKnockDownTimeScale, kKnockDownSlowSeconds);
  // On the ground Drop does nothing, and this slide is the whole movement: 7 units in 0.7 seconds
  // unless a limit shortens it.
  KnockBack(kKnockDownDistance, kKnockDownSeconds);
}

void FighterBehaviour::Drop(float gravityScale) const {
  if (isOnGround) return;
  rig->gravityScale = gravityScale;
  // Height is frozen outside a drop, so gravity alone would not move the body.
  rig->freezeY = false;
}

// Undoes Drop. Called in mid-air it leaves the fighter hanging at its present height, since
// neither gravity nor leftover speed can move it.
void FighterBehaviour::StopFalling() const {
  rig->gravityScale = 0;
  rig->velocity = {};
  rig->freezeY = true;
}

void FighterBehaviour::ReleaseCamera() const {
  Game().bgBlack->SetActive(false);
  // Each side gives up its own camera target, while the zoom and the dual view are shared by both.
  CameraController& camera = *Game().cameraController;
  (IsHero() ? camera.isShowTarget1 : camera.isShowTarget2) = false;
  camera.isZoomIn = false;
  camera.isDualTarget = true;
}

void FighterBehaviour::CancelCasting() {
  // The references are emptied as well, so a second cancel does not destroy the same object again.
  for (Ref<GameObject>* object : {&objSkill, &objSkill_Bonus}) {
    if (*object) (*object)->Destroy();
    *object = nullptr;
  }
  activeSkillPower1->Interrupt();
  activeSkillPower2->Interrupt();
  isChargeSkill = isPowerSkill = false;
  for (GameObject* effect : {effChargeSkill.Get(), effChargeWhite.Get(), effChargeKI.Get()}) effect->SetActive(false);
  ShowHandEffects(false);
  TiltToOpponent(false);
}

void FighterBehaviour::OnCheckReset() {
  ReleaseCamera();
  CancelCasting();
  CharHelp::Dismiss(*this);
}

// Coming and going.

void FighterBehaviour::Vanish() const {
  ShowTeleportFlash(Center(), ghostTrail->color);
  SetSeen(false);
}

void FighterBehaviour::Reappear(Vec2 position) {
  // A slide still running would pull the fighter away from its new place.
  knockBack_.Kill();
  Owner().position = position;
  SetSeen(true);
  ShowTeleportFlash(Center(), ghostTrail->color);
}

// Changes opacity alone: an unseen fighter stays active and keeps its colliders.
void FighterBehaviour::SetSeen(bool seen) const { stance->Owner().opacity = seen ? 1 : 0; }

void FighterBehaviour::StandDown() {
  // Asked before CancelCasting, which clears the two flags that IsCasting reads. A fighter that
  // casts nothing leaves the camera as it is.
  if (IsCasting()) ReleaseCamera();
  CancelCasting();
  CharHelp::Dismiss(*this);
  activeMeleeAtk->Interrupt();
  activeSkillSpam->Interrupt();
  // Copies the interrupted state of the skills now, since this fighter may be inactive before its
  // next Animate.
  FollowSkills();
  isMove = isBlock = isTeleport = isHit = isFalling = isStandUp = isDie = isChargeKI = false;
  timerHitNormal = timerHitFalling = timerStandUp = 0;
  knockBack_.Kill();
  StopFalling();
  CloseAllCollider();
  SetSeen(true);
  ShowRest();
  anim->Play("Idle");
  boxColl2D->SetEnabled(true);
  ghostTrail->emitting = false;
}

void FighterBehaviour::DressApe(FighterBehaviour& ape) const {
  const int skin = Game().dataIngame.gorvanSkinData.at(SpecialOwner()).idSkinGorvan;
  const Roster& roster = Roster::Get();
  // An index past the end of the ape list leaves the ape with the look it has.
  if (skin < std::ssize(roster.apes)) ape.figure->SetLook(roster.Ape(skin).look);
}

// HP, Ki, ground contact and position are copied before StandDown resets this fighter, and before
// the other one becomes active. MaxHp is not copied: the other form keeps the one from its own
// set-up. The caller must already have put the other form in play, because ScaleCheck reads the
// positions of the fighters in play.
void FighterBehaviour::SwapFor(FighterBehaviour& other) {
  other.Hp = Hp;
  other.Ki = Ki;
  other.isOnGround = isOnGround;
  other.Owner().position = Position();
  (IsHero() ? Game().objTarget1 : Game().objTarget2) = other.Owner();
  (IsHero() ? Game().cameraController->target1 : Game().cameraController->target2) = other.Owner();
  StandDown();
  SetActive(false);
  other.SetActive(true);
  other.ScaleCheck();

  constexpr float kFlashSeconds = 0.5f;
  other.figure->Flash(kWhite, kFlashSeconds);
  ShowTransformFlash(other.Center(), ghostTrail->color);
}

}  // namespace brawlora
