/*
 * Builds a complete fighter from a roster entry: body and hit boxes, drawn figure, effects and
 * skills, all under one object. Assemble runs the steps in a fixed order, because later ones use
 * the parts that earlier ones store on the fighter; effects need the stance and the figure, and
 * skills need the aim and the animator. Sizes are written for an ordinary fighter and scaled
 * through parent objects, so the ape shares the same tables. The numbers for HP, Ki and damage are
 * not set here but in the controllers' own set-up.
 */
#include "battle/fighters/fighter_factory.h"

#include "battle/fighters/effects/aura.h"
#include "battle/fighters/effects/energy_glow.h"
#include "battle/fighters/effects/shield.h"
#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/fighters/hero/players.h"
#include "battle/fighters/stance.h"
#include "battle/projectiles/power1_templates.h"
#include "battle/skills/active_skill_melee_atk.h"
#include "battle/skills/power1/active_skill_nexa_ardo.h"
#include "battle/skills/power2/active_skill_power2.h"
#include "battle/skills/skill1/active_skill1_spam.h"
#include "battle/skills/state_behaviours.h"
#include "engine/animation/ghost_trail.h"
#include "engine/physics/collider.h"
#include "foundation/fighters/fighter_figure.h"

namespace brawlora {
namespace {

// Lengths are those of a fighter of ordinary size, from between its feet, facing right. All fighters but the ape have
// the same body and reach, whatever their look.
constexpr float kChestHeight = 1.5f;
constexpr Vec2 kBodySize{0.9f, 2.6f};
constexpr float kApeSize = FighterFigure::kApeHeight / FighterFigure::kHeight;
// A width of its own, not scaled from the ordinary body as the height is.
constexpr float kApeBodyWidth = 2.4f;

constexpr std::array<Vec2, 2> kFists{{{1.3f, 1.8f}, {1.3f, 1.6f}}};
constexpr std::array<Vec2, 2> kFeet{{{1.4f, 1.7f}, {1.4f, 1.2f}}};
/// What a strike covers. It starts behind the chest, as a step can end inside the opponent, and reaches an opponent
/// who is two units away, which is where the enemy's own step can leave it.
constexpr Rect kStrikeReach{{-0.3f, 0.5f}, {1.8f, 2.6f}};
constexpr Rect kFinisherReach{{-0.3f, 0.3f}, {2.2f, 2.8f}};
constexpr Rect kDashReach{{-0.9f, 0.2f}, {1.2f, 2.6f}};

constexpr Vec2 kBlastAnchor{1.3f, 1.7f}, kGatheringPoint{0.95f, 1.8f}, kAllyAnchor{-1.9f, 1.2f};
constexpr Color kSecondSetColor = Color::Hex(0xFF4FA8), kPaleChargeColor = Color::Hex(0xDDF3FF);
constexpr float kGhostAlpha = 0.5f;

/// The values of the animator's "power1Pose" and "power2Pose".
enum class PowerPose { Beam, Orb, Ray, Blade, Dash, Volley };
/// By pose: where the skill's object appears.
constexpr std::array<Vec2, 6> kPoseAnchors{
    {{1.4f, 1.6f}, {0.3f, 3.7f}, {1.3f, 1.9f}, {-0.3f, 4.0f}, {1.3f, 1.7f}, {1.3f, 1.7f}}};

// One row for each kind whose poses differ from the usual pair. The poses choose both the clips
// and the points where the skill objects appear.
struct KindPoses {
  Characters kind;
  PowerPose power1, power2;
};
/// The kinds that are not listed fire a beam and throw an orb.
constexpr KindPoses kUsualPoses{Characters::Ardo, PowerPose::Beam, PowerPose::Orb};
constexpr auto kKindPoses = std::to_array<KindPoses>({
    {Characters::Brevan, PowerPose::Beam, PowerPose::Beam},
    {Characters::Tibel, PowerPose::Beam, PowerPose::Beam},
    {Characters::Corvek, PowerPose::Dash, PowerPose::Orb},
    {Characters::Quorrin, PowerPose::Beam, PowerPose::Volley},
    {Characters::Pemba, PowerPose::Ray, PowerPose::Beam},
    {Characters::Sarvi, PowerPose::Ray, PowerPose::Beam},
    {Characters::Jorvik, PowerPose::Beam, PowerPose::Blade},
    {Characters::KidBrusk, PowerPose::Orb, PowerPose::Ray},
    {Characters::Hexor, PowerPose::Orb, PowerPose::Orb},
    {Characters::Wendal, PowerPose::Beam, PowerPose::Blade},
    {Characters::Cravos, PowerPose::Orb, PowerPose::Orb},
    {Characters::Dremm, PowerPose::Volley, PowerPose::Orb},
    {Characters::Imrel, PowerPose::Orb, PowerPose::Orb},
});

/// Where the game mode names no style, an enemy's id picks one of these.
constexpr std::array kEnemyStyles{AIStyle::Style1, AIStyle::Style3, AIStyle::None,
                                  AIStyle::Style4, AIStyle::Style3, AIStyle::Style2};

// Tables measure from the feet, but aim and stance work from the chest: a fist at (1.3, 1.8)
// becomes (1.3, 0.3). No size is needed here, as the parent's scale supplies it.
Vec2 FromChest(Vec2 point) { return point - Vec2(0, kChestHeight); }

GameObject& AddPoint(GameObject& parent, std::string name, Vec2 point) {
  GameObject& child = parent.AddChild(std::move(name));
  child.position = FromChest(point);
  return child;
}

// The object sits at the fist or foot, while its collider is shifted back to cover the reach
// given. Both fists and both feet therefore strike over the same area, wherever each is placed.
GameObject& AddHitBox(GameObject& aim, const char* tag, Vec2 point, const Rect& reach) {
  GameObject& box = AddPoint(aim, "HitBox", point);
  // Closed before it gets its collider, so it opens through ActiveCollider or a skill and not by
  // being built.
  box.SetActive(false);
  box.tag = tag;
  box.Add<BoxCollider>(reach.Size(), reach.Center() - point);
  return box;
}

// The collider stands on the object's position, which is between the feet, so its centre is half
// the height up. With no gravity and every axis frozen, physics does not move the fighter; Drop
// lifts the freeze on height for a fall.
void AddBody(FighterBehaviour& fighter, bool isApe, float size) {
  GameObject& object = fighter.Owner();
  object.tag = fighter.IsHero() ? Tag::kHero : Tag::kEnemy;
  const Vec2 body{isApe ? kApeBodyWidth : kBodySize.x, kBodySize.y * size};
  fighter.boxColl2D = object.Add<BoxCollider>(body, Vec2(0, body.y / 2));
  RigidBody& rig = object.Add<RigidBody>();
  rig.gravityScale = 0;
  rig.freezeX = rig.freezeY = rig.freezeRotation = true;
  fighter.rig = rig;

  GameObject& aim = object.AddChild("Aim");
  aim.position.y = kChestHeight * size;
  // Scales all that hangs from the aim, so anchors and hit boxes grow with the ape. ScaleCheck
  // later changes the sign of x and keeps the amount.
  aim.scale = Vec2(size);
  fighter.aim = aim;
  // These tags are how OnCollisionEnter tells whose strike arrived and whether it was a finisher.
  const char* strike = fighter.IsHero() ? Tag::kHeroMelee : Tag::kEnemyMelee;
  const char* finisher = fighter.IsHero() ? Tag::kHeroSpecialMelee : Tag::kEnemySpecialMelee;
  for (std::size_t i = 0; i < kFists.size(); ++i) {
    fighter.collPunchs[i] = AddHitBox(aim, strike, kFists[i], kStrikeReach);
    fighter.collKicks[i] = AddHitBox(aim, strike, kFeet[i], kStrikeReach);
  }
  fighter.collMeleeSpecial = AddHitBox(aim, finisher, kFists[0], kFinisherReach);
  fighter.collDash = AddHitBox(aim, "", kDashReach.Center(), kDashReach);
}

// The layers come to 0 for an enemy ape, 2 for a hero's ape, 4 for an ordinary enemy and 6 for an
// ordinary hero. The gaps of two are what leave room for the ghosts.
void AddFigure(FighterBehaviour& fighter, const RosterEntry& entry, float size) {
  GameObject& drawn = fighter.Owner().AddChild("Stance");
  fighter.stance = drawn.Add<Stance>(fighter, kChestHeight * size);
  GameObject& body = drawn.AddChild("Figure");
  // Moves the drawing down by the chest height that the stance is given, which puts its feet back
  // at the fighter's position.
  body.position.y = -kChestHeight * size;
  FighterFigure& figure = body.Add<FighterFigure>(entry.look);
  // The hero is in front of the enemy, and both are in front of an ape. Each leaves a layer free for its ghosts.
  figure.layer = FighterLayer::kFigure + (fighter.IsHero() ? 2 : 0) + (entry.look.isApe ? 0 : 4);
  figure.shadowY = FighterBehaviour::kFloorY;
  fighter.figure = figure;
  fighter.ghostTrail = body.Add<GhostTrail>(figure);
  fighter.ghostTrail->color = KiColor(entry.kiColor).WithAlpha(kGhostAlpha);
  fighter.anim = body.Add<Animator>(FighterFigure::States(), figure);
  // Odd and even ids idle differently: 42 gets style 0 and 43 gets style 1.
  fighter.anim->SetFloat("idleStyle", float(entry.id % 2));
  AttachStateBehaviours(fighter);

  fighter.stance->front = drawn.AddChild("Front");
  fighter.stance->front->scale = Vec2(size);
}

// Both sets of hand and charge effects are built for every fighter. ChooseEffectSet later points
// the fighter at the second one when isHaveAnotherEffhand is set, so nothing has to be created
// during the set-up.
void AddEffects(FighterBehaviour& fighter, Color ki) {
  GameObject& front = *fighter.stance->front;
  // The zero point means the feet, so the child ends up 1.5 below the front's origin before
  // scaling.
  GameObject& feet = AddPoint(front, "Feet", {});
  fighter.effChargeKI = Aura::Create(feet, Aura::Kind::Charge, ki);
  fighter.skeletonAura = Aura::Create(feet, Aura::Kind::Boost, ki);
  fighter.effShield = front.AddChild("Shield");
  // Put out of action before the component is added; UpdateAnimator switches it on while the
  // fighter blocks.
  fighter.effShield->SetActive(false);
  fighter.effShield->Add<Shield>(ki).layer = FighterLayer::kEnergy;

  const Vec2 gathering = FromChest(kGatheringPoint);
  fighter.effHandL = CreateHandGlow(front, *fighter.figure, "far_hand", ki);
  fighter.effHandR = CreateHandGlow(front, *fighter.figure, "near_hand", ki);
  fighter.effChargeSkill = CreateChargeGlow(front, gathering, ki);
  fighter.effHandL_2 = CreateHandGlow(front, *fighter.figure, "far_hand", kSecondSetColor);
  fighter.effHandR_2 = CreateHandGlow(front, *fighter.figure, "near_hand", kSecondSetColor);
  fighter.effChargeSkill_2 = CreateChargeGlow(front, gathering, kSecondSetColor);
  fighter.effChargeWhite = CreateChargeGlow(front, gathering, kPaleChargeColor);
}

// Every fighter gets the same four skill components, and the set-up tells each what it fires. What
// differs here is the poses. Corvek, for example, dashes with power 1 from (1.3, 1.7) and throws
// an orb with power 2 from (0.3, 3.7), both before the change to chest coordinates.
void AddSkills(FighterBehaviour& fighter) {
  GameObject& object = fighter.Owner();
  fighter.activeMeleeAtk = object.Add<ActiveSkill_MeleeAtk>();
  fighter.activeSkillSpam = object.Add<ActiveSkill1_Spam>();
  fighter.activeSkillPower1 = object.Add<ActiveSKillNexa_Ardo>();
  fighter.activeSkillPower2 = object.Add<ActiveSkillPower2>();

  const auto* row = std::ranges::find(kKindPoses, fighter.character, &KindPoses::kind);
  const KindPoses& poses = row == kKindPoses.end() ? kUsualPoses : *row;
  fighter.anim->SetFloat("power1Pose", float(poses.power1));
  fighter.anim->SetFloat("power2Pose", float(poses.power2));
  // Anchors are children of the aim, so shots start from the right place when the fighter turns or
  // tilts.
  GameObject& anchors = fighter.aim->AddChild("Anchors");
  fighter.stance->anchors = anchors;
  fighter.posSkill1 = AddPoint(anchors, "posSkill1", kBlastAnchor);
  // The pose's number is the index into the anchor table, so the enum and the table must keep the
  // same order and length.
  fighter.posSkillPower1 = AddPoint(anchors, "posSkillPower1", kPoseAnchors.at(std::size_t(poses.power1)));
  fighter.posSkillPower2 = AddPoint(anchors, "posSkillPower2", kPoseAnchors.at(std::size_t(poses.power2)));
  fighter.posCharHelper = AddPoint(anchors, "posCharHelper", kAllyAnchor);
}

template <class Controller>
Controller& Assemble(const RosterEntry& entry, GameObject& parent, Vec2 position) {
  GameObject& object = parent.AddChild(entry.name);
  // Switched off before any component is added, so that none starts on a half-built fighter. It is
  // still inactive on return, and whoever brings the fighter into play must activate it.
  object.SetActive(false);
  object.position = position;
  // First on its object, so that it has written the animator's parameters before that takes its step.
  auto& fighter = object.Add<Controller>();
  // Needed before AddSkills, which looks up the poses by this kind.
  fighter.character = entry.kind;
  const float size = entry.look.isApe ? kApeSize : 1;
  AddBody(fighter, entry.look.isApe, size);
  AddFigure(fighter, entry, size);
  AddEffects(fighter, KiColor(entry.kiColor));
  // Has to follow AddBody, which creates the dash box.
  DressDashHitBox(*fighter.collDash, KiColor(entry.kiColor));
  AddSkills(fighter);
  return fighter;
}

}  // namespace

CharController& CreateHero(const RosterEntry& entry, GameObject& parent, Vec2 position) {
  // Brevan has a controller class of its own; all other kinds share the second one and differ by
  // their entry and poses.
  if (entry.kind == Characters::Brevan) return Assemble<PlayerBrevan>(entry, parent, position);
  return Assemble<PlayerArdo>(entry, parent, position);
}

EnemyController& CreateEnemy(const RosterEntry& entry, GameObject& parent, Vec2 position) {
  EnemyController& enemy = Assemble<EnemyView>(entry, parent, position);
  // The remainder keeps the index inside the table: id 20 gives 2 and so None, and id 43 gives 1
  // and so Style3. The set-up for PvP, the challenges and the ape boss replaces this choice later.
  enemy.aiStyle = kEnemyStyles.at(std::size_t(entry.id) % kEnemyStyles.size());
  return enemy;
}

}  // namespace brawlora
