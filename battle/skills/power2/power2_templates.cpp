/*
 * Holds the table of the 26 objects of power skill 2 and the code that assembles them.
 * `Power2Templates` turns each row into a recipe, and when a recipe runs, `Build` picks the
 * assembler by the row's family. Each assembler adds a behaviour, a look and a trigger collider to
 * the object it is given, often with a trail or a particle wake, and connects the behaviour to
 * those parts it has to drive. A row's place in the table is its prefab index, so inserting or
 * moving a row changes what the variants throw.
 */
#include "battle/skills/power2/power2_templates.h"

#include <array>

#include "battle/fighters/fighter_behaviour.h"
#include "battle/projectiles/blast_look.h"
#include "battle/projectiles/dragon_skill_shot.h"
#include "battle/projectiles/skill_nexa_ardo.h"
#include "battle/projectiles/skill_sword.h"
#include "battle/projectiles/skills_movement.h"
#include "battle/projectiles/ultimate_ardo.h"
#include "battle/projectiles/ultimate_brevan.h"
#include "battle/projectiles/ultimate_look.h"
#include "battle/projectiles/ultimate_moltar.h"
#include "battle/skills/power2/power2_variants.h"
#include "engine/draw/line.h"
#include "engine/draw/particles.h"
#include "engine/physics/collider.h"

namespace brawlora {
namespace {

// Chooses the assembler in `Build`. `Volley` and `Comet` share `BuildShot` and differ there by the
// blast shape alone.
enum class Family { Ball, DoubleBeam, Orb, Blade, Dragon, Rising, Beam, Volley, Comet };

// Fields left out at the end of a row keep their defaults. The blades read `startScale` as well as
// the balls and orbs; the other assemblers ignore it, so a dragon is built at full scale in spite
// of the default 0.25. `speed` is read for balls, rising shots and the two kinds of shot, so
// setting it on another family changes nothing.
struct Row {
  Family family;
  std::uint32_t core, energy;
  /// The look's radius, or a beam's width.
  float size;
  /// What a ball or an orb starts at, before it swells.
  float startScale = 0.25f;
  /// Units a second, where it flies by itself.
  float speed = 0;
};

using enum Family;
constexpr float kBallSpeed = 15, kRisingSpeed = 24, kVolleySpeed = 27, kCometSpeed = 20;

// The spare rows (2, 11, 12) are thrown by no variant; they keep the indices of the others where the fighters expect
// them.
// clang-format off
constexpr auto kRows = std::to_array<Row>({
    /*  0 the usual sun       */ {Ball,       0xF4FBFF, 0x2E9BFF, 0.30f, 0.25f, kBallSpeed},
    /*  1 the double beam     */ {DoubleBeam, 0xFFFBEA, 0xFFB81F, 0.5f},
    /*  2 spare rose sun      */ {Ball,       0xFFF0F6, 0xFF4F9A, 0.30f, 0.25f, kBallSpeed},
    /*  3 violet sun          */ {Ball,       0xFAF0FF, 0xA046FF, 0.30f, 0.25f, kBallSpeed},
    /*  4 magma planet        */ {Orb,        0xFFF0C8, 0xFF5A2A, 0.30f, 0.25f},
    /*  5 jade sun            */ {Ball,       0xEFFFF6, 0x22D08A, 0.30f, 0.25f, kBallSpeed},
    /*  6 crimson moon        */ {Orb,        0xFFEAF0, 0xE8224E, 0.30f, 0.25f},
    /*  7 tide blade          */ {Blade,      0xEFFFFB, 0x19C9B0, 0.80f, 0.4f},
    /*  8 void sun            */ {Ball,       0xF0D2FF, 0x6A1FD0, 0.30f, 0.25f, kBallSpeed},
    /*  9 jade dragon         */ {Dragon,     0xF2FFE0, 0x3FD65A, 0.34f},
    /* 10 lime spear          */ {Rising,     0xF8FFE6, 0x8EE02C, 1.0f, 1, kRisingSpeed},
    /* 11 spare ice planet    */ {Orb,        0xF0FFFF, 0x39D4F0, 0.30f, 0.25f},
    /* 12 spare silver blade  */ {Blade,      0xFFFFFF, 0x9FB4D8, 0.80f, 0.4f},
    /* 13 golden blade        */ {Blade,      0xFFFBE6, 0xFFBE1A, 0.80f, 0.4f},
    /* 14 azure blade         */ {Blade,      0xF0F8FF, 0x3F86FF, 0.80f, 0.4f},
    /* 15 rose twin beam      */ {Beam,       0xFFF2FA, 0xFF56B8, 0.7f},
    /* 16 ember sun           */ {Ball,       0xFFF4D6, 0xFF7A18, 0.30f, 3.6f, kBallSpeed},
    /* 17 the volley's bolt   */ {Volley,     0xEFF8FF, 0x4BA8FF, 0.52f, 1, kVolleySpeed},
    /* 18 great golden sun    */ {Ball,       0xFFFDF0, 0xFFC82E, 0.34f, 0.25f, kBallSpeed},
    /* 19 violet beam         */ {Beam,       0xF7F0FF, 0x8A4BFF, 1.1f},
    /* 20 storm sun           */ {Ball,       0xF2FAFF, 0x19C8FF, 0.32f, 0.25f, kBallSpeed},
    /* 21 rose-gold spear     */ {Rising,     0xFFF6E8, 0xFF6AA8, 1.1f, 1, kRisingSpeed},
    /* 22 pale sun            */ {Ball,       0xFFFFFF, 0xBFE6FF, 0.30f, 3.6f, kBallSpeed},
    /* 23 crimson blade       */ {Blade,      0xFFF0F0, 0xE0183A, 0.80f, 0.4f},
    /* 24 the ape's sun       */ {Ball,       0xFFF9E0, 0xFF9A12, 0.36f, 0.25f, kBallSpeed},
    /* 25 comet               */ {Comet,      0xFFF6FB, 0xFF3FA0, 0.85f, 1, kCometSpeed},
});
// clang-format on
static_assert(kRows.size() == Power2Prefab::kCount);

/// The hit boxes are a little larger than what is drawn, so that a graze lands.
constexpr float kHitReach = 1.15f;

UltimateStyle StyleOf(const Row& row, UltimateShape shape) {
  return {shape, Color::Hex(row.core), Color::Hex(row.energy), row.size};
}

// Sparks that stream off within 30 degrees of 180, which is backwards for something facing along
// positive x. `size` multiplies the particles alone, not their rate or speed: the ball passes 2
// and gets sparks of 0.12 to 0.28.
ParticleSettings Wake(const Row& row, float size) {
  return {.rate = 60,
          .life = {0.2f, 0.45f},
          .direction = {150, 210},
          .speed = {1, 3},
          .drag = 3,
          .size = {0.06f * size, 0.14f * size},
          .endScale = 0.2f,
          .colors = {Color::Hex(row.core), Color::Hex(row.energy)},
          .fadeOut = 0.6f};
}

// The trail lies one layer below the wake and two below the look, so raising it would put it level
// with the sparks or the body.
void AddTrail(GameObject& object, const Row& row, float width, float seconds) {
  Trail& trail = object.Add<Trail>(width, seconds, Color::Hex(row.energy).WithAlpha(0.7f));
  trail.layer = FighterLayer::kGlow - 2;
}

// Splits the ball in two: the root carries the behaviour, the wake and the trail, while the look
// and the collider sit on the child "Ball". The start scale is set on that child, so the root's
// own scale stays untouched. Most balls start at 0.25, but rows 16 and 22 start at 3.6.
void BuildBall(GameObject& object, const Row& row) {
  auto& skill = object.Add<UltimateArdo>();
  skill.speed = row.speed;
  GameObject& ball = object.AddChild("Ball");
  ball.scale = Vec2(row.startScale);
  ball.Add<UltimateLook>(StyleOf(row, UltimateShape::Ball)).layer = FighterLayer::kGlow;
  // The radius is in the child's own units, 0.30 * 1.15 = 0.345 for the usual ball. The circle
  // starts switched off, so the ball touches nothing until it is enabled.
  auto& box = ball.Add<CircleCollider>(row.size * kHitReach);
  box.isTrigger = true;
  box.SetEnabled(false);
  // The circle is on the child and the behaviour on the root, so the behaviour needs this
  // reference to the child's collision component.
  skill.childCollision = ball.Add<ChildCollision>();
  // Light that gathers into it while it swells, put out as it leaves.
  GameObject& gather = object.AddChild("Gather");
  // The negative radial speed draws the particles inwards. At 3 to 5 units a second for 0.35 to
  // 0.5 seconds they cover about 1 to 2.5 units, which suits the extent of 2.2; a longer life
  // would carry them out past the middle. With `worldSpace` off they stay with the ball.
  gather
      .Add<ParticleEmitter>(ParticleSettings{.rate = 40,
                                             .life = {0.35f, 0.5f},
                                             .extent = Vec2(2.2f),
                                             .radial = true,
                                             .speed = {-5, -3},
                                             .worldSpace = false,
                                             .size = {0.08f, 0.16f},
                                             .endScale = 0.3f,
                                             .colors = {Color::Hex(row.core), Color::Hex(row.energy)},
                                             .fadeOut = 0.4f})
      .layer = FighterLayer::kGlow + 1;
  object.Add<ParticleEmitter>(Wake(row, 2)).layer = FighterLayer::kGlow - 1;
  AddTrail(object, row, 1.6f, 0.16f);
}

// Unlike the ball, the orb has its look, collider and behaviour on one object, so the start scale
// is set on the root itself. No speed is passed on, and the orb rows name none.
void BuildOrb(GameObject& object, const Row& row) {
  object.scale = Vec2(row.startScale);
  object.Add<UltimateLook>(StyleOf(row, UltimateShape::Orb)).layer = FighterLayer::kGlow;
  auto& box = object.Add<CircleCollider>(row.size * kHitReach);
  box.isTrigger = true;
  box.SetEnabled(false);
  object.Add<UltimateMoltar>();
  GameObject& sparkles = object.AddChild("Sparkles");
  // Stays quiet when the object is enabled and has to be started. The variants of
  // `power2_variants.cpp` say which orbs sparkle.
  sparkles
      .Add<ParticleEmitter>(ParticleSettings{.rate = 50,
                                             .playOnEnable = false,
                                             .life = {0.3f, 0.6f},
                                             .extent = Vec2(0.4f),
                                             .radial = true,
                                             .speed = {0.4f, 1.2f},
                                             .worldSpace = false,
                                             .size = {0.03f, 0.07f},
                                             .endScale = 0.2f,
                                             .colors = {Color::Hex(row.core), kWhite},
                                             .fadeOut = 0.5f})
      .layer = FighterLayer::kGlow + 1;
  object.Add<ParticleEmitter>(Wake(row, 1.4f)).layer = FighterLayer::kGlow - 1;
  AddTrail(object, row, 1.5f, 0.14f);
}

// Two parallel lines under one behaviour and one look. The start scale is fixed here and not taken
// from the row.
void BuildDoubleBeam(GameObject& object, const Row& row) {
  constexpr float kApart = 0.32f, kStartScale = 0.3f;
  object.scale = Vec2(kStartScale);
  auto& skill = object.Add<UltimateBrevan>();
  auto& look = object.Add<BeamLook>(Color::Hex(row.core), Color::Hex(row.energy));
  look.layer = FighterLayer::kGlow;
  look.braided = true;
  for (const float y : {kApart, -kApart}) {
    // Both points coincide, so a line has no length until its points are moved. Its own colour is
    // fully transparent: the line holds the points and the width, and the `BeamLook` that lists it
    // gives the visible beam.
    auto& line = object.Add<LineRenderer>(std::vector<Vec2>{{0, y}, {0, y}}, row.size);
    line.color = kWhite.WithAlpha(0);
    look.lines.push_back(line);
  }
  // The order of the loop matters here: `line` is the one at y = 0.32 and `line1` the one at
  // -0.32.
  skill.line = look.lines[0];
  skill.line1 = look.lines[1];
  // With a width of 0.5 the lines reach from -0.57 to 0.57, and the box, 1.4 high, covers both
  // with a little to spare. If `kApart` or the row's size grows, the height has to grow with it.
  auto& box = object.Add<BoxCollider>(Vec2(5, 1.4f));
  box.isTrigger = true;
  box.SetEnabled(false);
  skill.coll2D = box;
}

// The single-line form of the beam, left at its natural scale. The box is 1.6 times as high as the
// line is wide: 1.12 for the rose twin beam and 1.76 for the violet one.
void BuildBeam(GameObject& object, const Row& row) {
  auto& skill = object.Add<SkillNexaArdo>();
  auto& line = object.Add<LineRenderer>(std::vector<Vec2>{{0, 0}, {0, 0}}, row.size);
  line.color = kWhite.WithAlpha(0);
  auto& look = object.Add<BeamLook>(Color::Hex(row.core), Color::Hex(row.energy));
  look.layer = FighterLayer::kGlow;
  look.lines.push_back(line);
  skill.line = line;
  // On from the start: the enemy's beam keeps what its template has.
  auto& box = object.Add<BoxCollider>(Vec2(2, row.size * 1.6f));
  box.isTrigger = true;
  skill.coll2D = box;
}

// The box is measured from the object's origin at the guard. For a size of 0.8 it is 3.12 long and
// centred at 1.48, so it runs from -0.08 to 3.04 before the start scale of 0.4 applies. Changing
// the length without the offset would move it off the guard.
void BuildBlade(GameObject& object, const Row& row) {
  object.scale = Vec2(row.startScale);
  object.Add<UltimateLook>(StyleOf(row, UltimateShape::Blade)).layer = FighterLayer::kGlow;
  // Along the blade, from the guard to the point.
  auto& box = object.Add<BoxCollider>(Vec2(3.9f * row.size, 0.8f * row.size), Vec2(1.85f * row.size, 0));
  box.isTrigger = true;
  box.SetEnabled(false);
  object.Add<SkillSword>();
  AddTrail(object, row, 0.9f, 0.12f);
}

void BuildDragon(GameObject& object, const Row& row) {
  object.Add<UltimateLook>(StyleOf(row, UltimateShape::Dragon)).layer = FighterLayer::kGlow;
  // Wider than `kHitReach` would make it: 0.34 * 1.6 = 0.544 instead of 0.391. It starts switched
  // off, like those of the balls, orbs and blades.
  auto& box = object.Add<CircleCollider>(row.size * 1.6f);
  box.isTrigger = true;
  box.SetEnabled(false);
  object.Add<DragonSkillShot>();
  object.Add<ParticleEmitter>(Wake(row, 1.5f)).layer = FighterLayer::kGlow - 1;
}

// Only the child is turned by 90 degrees, so the box and the movement keep the root's upright
// axes. For a size of 1 the box spans y from -3.5 to 0.5: nearly all of it trails below the origin
// as the shot climbs. It is on from the start.
void BuildRising(GameObject& object, const Row& row) {
  GameObject& spear = object.AddChild("Spear");
  spear.rotation = 90;
  spear.Add<UltimateLook>(StyleOf(row, UltimateShape::Pillar)).layer = FighterLayer::kGlow;
  auto& box = object.Add<BoxCollider>(Vec2(1.4f * row.size, 4 * row.size), Vec2(0, -1.5f * row.size));
  box.isTrigger = true;
  auto& shot = object.Add<SkillsMovement>();
  shot.speed = row.speed;
  shot.isMoveUp = true;
  // Blows down around 270 degrees, against the climb; `Wake` would send the sparks sideways.
  object
      .Add<ParticleEmitter>(ParticleSettings{.rate = 70,
                                             .life = {0.3f, 0.6f},
                                             .extent = {0.5f, 0.2f},
                                             .direction = {250, 290},
                                             .speed = {2, 5},
                                             .drag = 2,
                                             .size = {0.06f, 0.14f},
                                             .endScale = 0.2f,
                                             .colors = {Color::Hex(row.core), Color::Hex(row.energy)},
                                             .fadeOut = 0.6f})
      .layer = FighterLayer::kGlow - 1;
}

// For shots that are ready to hit as soon as they exist: the collider is never switched off here.
// Radius and trail width both follow the row's size, for the bolt 0.598 and 0.884.
void BuildShot(GameObject& object, const Row& row, BlastShape shape) {
  const BlastStyle style{shape, Color::Hex(row.core), Color::Hex(row.energy), row.size};
  object.Add<BlastLook>(style).layer = FighterLayer::kGlow;
  AddTrail(object, row, row.size * 1.7f, 0.12f);
  object.Add<ParticleEmitter>(Wake(row, 1.2f)).layer = FighterLayer::kGlow - 1;
  object.Add<CircleCollider>(row.size * kHitReach).isTrigger = true;
  auto& shot = object.Add<SkillsMovement>();
  shot.speed = row.speed;
  shot.isMoveNormal = shot.isRotation = true;
}

// There is no default case, so a family added to the enum needs its own case here; without one its
// object would stay empty.
void Build(GameObject& object, const Row& row) {
  switch (row.family) {
    case Ball:
      return BuildBall(object, row);
    case DoubleBeam:
      return BuildDoubleBeam(object, row);
    case Orb:
      return BuildOrb(object, row);
    case Blade:
      return BuildBlade(object, row);
    case Dragon:
      return BuildDragon(object, row);
    case Rising:
      return BuildRising(object, row);
    case Beam:
      return BuildBeam(object, row);
    case Volley:
      return BuildShot(object, row, BlastShape::Bolt);
    case Comet:
      return BuildShot(object, row, BlastShape::Comet);
  }
}

}  // namespace

std::vector<ObjectTemplate> Power2Templates() {
  std::vector<ObjectTemplate> templates;
  templates.reserve(kRows.size());
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    // Nothing is built yet. The lambda holds its own copy of the row and may run any number of
    // times, each time on a fresh object; the names run from "Power2_0" to "Power2_25".
    templates.push_back({"Power2_" + std::to_string(i), [row = kRows[i]](GameObject& object) { Build(object, row); }});
  }
  return templates;
}

}  // namespace brawlora
