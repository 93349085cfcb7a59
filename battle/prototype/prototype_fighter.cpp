/*
 * Builds the bench fighter and its floor from components. `CreatePrototypeFighter` makes the root
 * object with its logic, hangs the figure and the hit boxes under it, and then ties the parts
 * together by references, since the controller, the hit-box holder and the state flags each need
 * others that are made later. The flags live on a separate object, which points back to the
 * controller and the hit boxes. The ground is made by its own call.
 */
#include "battle/prototype/prototype_fighter.h"

#include "battle/fighters/effects/aura.h"
#include "battle/fighters/effects/energy_glow.h"
#include "battle/fighters/fighter_behaviour.h"
#include "battle/prototype/handle_animation.h"
#include "battle/prototype/handle_dame_colliders.h"
#include "battle/prototype/health.h"
#include "battle/prototype/player_controller.h"
#include "battle/prototype/player_movement.h"
#include "battle/prototype/state_manager.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/fighters/fighter_skin.h"

namespace brawlora::prototype {
namespace {

/// Its looks before and after the transformation: a hero and the awakened form of the same family.
constexpr int kHeroId = 0, kTransformedHeroId = 6;
constexpr char kOwnSkin[] = "1";
constexpr float kMaxHp = 1000;

// Lengths from between the feet, facing right, as for the game's fighters.
constexpr Vec2 kBodySize{0.9f, 2.6f};
// Centres of the hit boxes, by slot. With `kStrikeSize` the first fist's box reaches from 0.75 to
// 1.85 ahead of the feet and from 1.2 to 2.4 above them.
constexpr std::array<Vec2, 2> kFists{{{1.3f, 1.8f}, {1.3f, 1.6f}}};
constexpr std::array<Vec2, 2> kFeet{{{1.4f, 1.7f}, {1.4f, 1.2f}}};
constexpr Vec2 kStrikeSize{1.1f, 1.2f};
// 41.6 wide, so the floor runs 4 units past the arena's limit on either side.
constexpr Vec2 kGroundSize{2 * PlayerController::kArenaHalfWidth + 8, 2};

/// The flare in the hand that throws skill 1: a bright bloom and a spray of sparks, gone within a third of a second.
constexpr float kFlashSeconds = 0.32f;

ObjectTemplate Skill1Flash(Color ki) {
  // The colour is captured by value because the recipe runs at each skill 1, long after
  // `CreatePrototypeFighter` has returned.
  return {"PrototypeSkill1Flash", [ki](GameObject& object) {
            Glow& bloom = object.Add<Glow>(0.55f, ki);
            bloom.layer = FighterLayer::kSparks;
            bloom.pulse = 0.3f;
            bloom.pulseRate = 9;
            object
                .Add<ParticleEmitter>(ParticleSettings{.burst = 16,
                                                       .life = {0.12f, 0.28f},
                                                       .speed = {3, 7},
                                                       .drag = 4,
                                                       .size = {0.05f, 0.11f},
                                                       .stretch = 0.04f,
                                                       .colors = {ki, kWhite}})
                .layer = FighterLayer::kSparks;
            // Longer than the longest spark's life of 0.28, so no spark is cut off.
            object.Destroy(kFlashSeconds);
          }};
}

// A child of the fighter, so it moves and tilts with it. It starts switched off and does not
// strike until it is made active.
GameObject& AddHitBox(GameObject& fighter, Vec2 at) {
  GameObject& box = fighter.AddChild("HitBox");
  box.SetActive(false);
  box.tag = Tag::kHeroMelee;
  box.position = at;
  box.Add<BoxCollider>(kStrikeSize);
  return box;
}

}  // namespace

PlayerController& CreatePrototypeFighter(Vec2 position, GameObject* target) {
  const RosterEntry& hero = Roster::Get().Hero(kHeroId);
  const Color ki = KiColor(hero.kiColor);

  GameObject& object = GameObject::Create("PlayerPrototype");
  object.tag = Tag::kHero;
  object.position = position;
  // First, so that it has written the animator's parameters before the animator takes its step.
  PlayerController& controller = object.Add<PlayerController>();
  controller.target = target;
  PlayerMovement& movement = object.Add<PlayerMovement>();
  HandleAnimation& animation = object.Add<HandleAnimation>();
  HandleDameColliders& colliders = object.Add<HandleDameColliders>();
  object.Add<Health>().Init(kMaxHp);
  // Raised by half its height, as the object's origin is at the feet: the box covers 0 to 2.6
  // above them.
  object.Add<BoxCollider>(kBodySize, Vec2(0, kBodySize.y / 2));

  GameObject& body = object.AddChild("Figure");
  FighterFigure& figure = body.Add<FighterFigure>(hero.look);
  figure.layer = FighterLayer::kFigure;
  // The height of the floor under the fighter at the start, so `position` should be a standing
  // place.
  figure.shadowY = position.y;
  // The look it already wears gets a name too, so that it can be chosen again after the
  // transformation.
  figure.AddSkin(kOwnSkin, figure.WornSkin());
  // Made for the rig of the first look, because both skins are worn by this one figure and moved
  // by the same animator.
  figure.AddSkin(PlayerController::kTransformedSkin,
                 MakeFighterSkin(Roster::Get().Hero(kTransformedHeroId).look, figure.GetRig()));
  animation.anim = body.Add<Animator>(StateMachine::Load("prototype_states"), figure);

  // One fist and one foot for each slot; both tables must have the same length.
  for (std::size_t slot = 0; slot < kFists.size(); ++slot) {
    colliders.collPunchs[slot] = AddHitBox(object, kFists[slot]);
    colliders.collKicks[slot] = AddHitBox(object, kFeet[slot]);
  }
  controller.handleAnimation = animation;
  controller.playerMovement = movement;
  // The left hand is the far one, as the figure is drawn facing right. The controller starts with
  // `isLeft` at 1, so skill 1 flares here first.
  controller.effHandL = CreateHandGlow(object, figure, "far_hand", ki);
  controller.effHandR = CreateHandGlow(object, figure, "near_hand", ki);
  controller.objSkill1Eff = Skill1Flash(ki);

  StateManager& state = GameObject::Create("StateManager").Add<StateManager>();
  state.handleColliders = colliders;
  state.playerController = controller;
  return controller;
}

GameObject& CreatePrototypeGround(float floorY) {
  GameObject& ground = GameObject::Create("Ground");
  ground.tag = Tag::kGround;
  // The position is the box's centre, so it lies half a height below the floor: for a floor at 0
  // the centre is at -1 and the top at 0.
  ground.position = {0, floorY - kGroundSize.y / 2};
  ground.Add<BoxCollider>(kGroundSize).isTrigger = true;
  return ground;
}

}  // namespace brawlora::prototype
