#include "battle/allies/char_teammates.h"

#include "battle/allies/ally_figure.h"

#include "battle/camera/camera_controller.h"
#include "battle/fighters/effects/aura.h"
#include "battle/fighters/fighter_behaviour.h"
#include "battle/fighters/hero/char_controller.h"
#include "battle/match/game_manager.h"
#include "battle/projectiles/blast_look.h"
#include "battle/projectiles/ultimate_moltar.h"
#include "engine/animation/ghost_trail.h"
#include "engine/draw/camera.h"
#include "engine/draw/line.h"
#include "engine/draw/particles.h"
#include "engine/physics/collider.h"
#include "foundation/fighters/fighter_figure.h"

namespace brawlora {
namespace {

constexpr float kPrepareSeconds = 0.2f, kHoldSeconds = 1;
/// The release follows the charge by this much, as the orb leaves the hands.
constexpr float kReleaseDelay = 0.8f;
/// Before the chest, where the hands gather a beam in the air pose. Over the head it would hover behind the bars at
/// the top of the screen.
constexpr Vec2 kOrbPoint{1.0f, 1.9f};
constexpr float kOrbRadius = 0.34f, kOrbReach = 1.2f;
constexpr int kPartnerLayer = FighterLayer::kFigure - 2;
/// What must be seen of the partner, about its feet, with room for its wings and its flying pose.
constexpr Rect kFigureBox{{-1.0f, -0.1f}, {1.0f, FighterFigure::kHeight + 0.1f}};
/// The bars at the top take at most this share of the screen's height, at the widest screens.
constexpr float kBarsShare = 0.2f;
/// How quickly the figure follows the camera's changes.
constexpr float kFollowRate = 6;

/// A ball of light in a spinning ring, that swells in the partner's hands and leaves sparks behind it.
ObjectTemplate OrbTemplate(Color core, Color energy) {
  return {"PartnerOrb", [core, energy](GameObject& object) {
            object.Add<BlastLook>(BlastStyle{BlastShape::Ring, core, energy, kOrbRadius}).layer = FighterLayer::kGlow;
            object.Add<Trail>(kOrbRadius * 1.8f, 0.12f, energy.WithAlpha(0.7f)).layer = FighterLayer::kGlow - 1;
            GameObject& sparks = object.AddChild("Sparks");
            sparks
                .Add<ParticleEmitter>(ParticleSettings{.rate = 60,
                                                       .life = {0.2f, 0.45f},
                                                       .shape = EmitterShape::Ring,
                                                       .extent = Vec2(kOrbRadius * 1.4f),
                                                       .radial = true,
                                                       .speed = {1, 2.5f},
                                                       .drag = 3,
                                                       .size = {0.04f, 0.09f},
                                                       .endScale = 0.2f,
                                                       .colors = {core, energy},
                                                       .fadeOut = 0.6f})
                .layer = FighterLayer::kGlow - 1;
            object.Add<CircleCollider>(kOrbRadius * kOrbReach).isTrigger = true;
            object.Add<UltimateMoltar>();
          }};
}

}  // namespace

CharTeammates& CharTeammates::Create(GameObject& parent) {
  const RosterEntry& entry = Roster::Get().Ally(AllyRole::Partner);
  GameObject& object = parent.AddChild("Partner");
  object.SetActive(false);
  CharTeammates& partner = object.Add<CharTeammates>();
  GameObject& body = object.AddChild("Figure");
  FighterFigure& figure = AddAllyFigure(body, entry, kPartnerLayer);
  partner.skeletonAnimation = figure;
  partner.posSkill = body.AddChild("posSkill");
  partner.posSkill->position = kOrbPoint;
  partner.objSkill = OrbTemplate(kWhite, entry.look.palette.accent);
  return partner;
}

void CharTeammates::_Init() {
  isActived = true;
  skeletonAnimation->Play("idle_fly_L");
  GameManager& game = *GameManager::Instance();
  const Vec2 center = game.cameraController->centerPoint;
  const float side = Owner().position.x < game.objTarget1->WorldPosition().x ? kSideOffset : -kSideOffset;
  Owner().position = {center.x + side, center.y + kEntryHeight};
  hover_ = {center.x + side, center.y + kHoverHeight};
  skeletonAnimation->Owner().position = IntoView();
  ScaleCheck();
  Tween::Move(Owner(), hover_, kEnterSeconds).Ease(Ease::OutQuad).OnComplete([this] { OnAttack(); });
}

// It hovers where the camera's middle was as it was called, which the camera may have left, or which may lie behind
// the bars when the fighters are close or high. The figure then hangs lower, or nearer the middle, than its object.
void CharTeammates::LateUpdate() {
  GameObject& figure = skeletonAnimation->Owner();
  figure.position = Lerp(figure.position, IntoView(), kFollowRate * Time::Delta());
}

Vec2 CharTeammates::IntoView() const {
  Rect clear = Camera::MainView().VisibleRect();
  clear.max.y -= clear.Size().y * kBarsShare;
  const Rect box{hover_ + kFigureBox.min, hover_ + kFigureBox.max};
  Vec2 shift{std::max(0.0f, clear.min.x - box.min.x) + std::min(0.0f, clear.max.x - box.max.x),
             std::min(0.0f, clear.max.y - box.max.y)};
  // Its feet stay above the bottom of the picture.
  shift.y = std::max(shift.y, std::min(0.0f, clear.min.y - box.min.y));
  return shift;
}

void CharTeammates::ScaleCheck() {
  const bool facesRight = Owner().position.x < GameManager::Instance()->objTarget2->WorldPosition().x;
  skeletonAnimation->flipX = !facesRight;
  posSkill->position.x = facesRight ? kOrbPoint.x : -kOrbPoint.x;
}

void CharTeammates::OnAttack() { Run(IEAction()); }

Routine CharTeammates::IEAction() {
  skeletonAnimation->Play(animChargeSkill, false);
  skeletonAnimation->Queue(animSkill, false, kReleaseDelay);
  co_await Seconds(kPrepareSeconds);

  CharController& hero = *GameManager::Instance()->charController;
  GameObject& orb = Pool::Spawn(objSkill, posSkill->WorldPosition());
  // The partner's orb stays small, and cannot hurt before it is thrown.
  Ref<UltimateMoltar> skill = orb.Get<UltimateMoltar>();
  skill->isForCharHelp = true;
  skill->Init(hero, {.damage = hero.Damage * kDamageFactor,
                     .idEffHit = kHitEffect,
                     .timeDesEffHit = kHitEffectSeconds,
                     .isShake = true,
                     .timeSharking = 0.2f,
                     .isHitFalling = true,
                     .isTurnOffColl = true});
  if (!orb.Children().empty()) {
    if (auto* sparks = orb.Children().front()->Get<ParticleEmitter>()) sparks->Play();
  }
  co_await Seconds(kHoldSeconds);
  if (skill) skill->Action();
  co_await Seconds(kHoldSeconds);

  skeletonAnimation->Play("idle_fly_L");
  const Vec2 from = Owner().position;
  const float out =
      from.x > GameManager::Instance()->cameraController->centerPoint.x ? kLeaveDistance : -kLeaveDistance;
  Tween::Move(Owner(), {from.x + out, from.y}, kLeaveSeconds).Ease(Ease::InQuad).OnComplete([this] {
    isActived = false;
    Owner().SetActive(false);
  });
}

}  // namespace brawlora
