#include "battle/projectiles/power1_templates.h"

#include <array>
#include <functional>

#include "battle/fighters/fighter_behaviour.h"
#include "battle/projectiles/power1_look.h"
#include "battle/projectiles/skill_nexa_ardo.h"
#include "battle/projectiles/skill_power1_moltar.h"
#include "battle/projectiles/skill_power1_sarvi.h"
#include "battle/projectiles/skills_movement.h"
#include "battle/projectiles/ultimate_ardo.h"
#include "engine/draw/line.h"
#include "engine/draw/particles.h"
#include "engine/physics/collider.h"

namespace brawlora {
namespace {

using enum Power1Shape;

struct Look {
  Power1Shape shape;
  std::uint32_t core, energy;
  float size;
};

Power1Style StyleOf(const Look& look) {
  return {look.shape, Color::Hex(look.core), Color::Hex(look.energy), look.size};
}

Power1Look& AddLook(GameObject& object, const Look& look, int layer = FighterLayer::kGlow) {
  Power1Look& drawn = object.Add<Power1Look>(StyleOf(look));
  drawn.layer = layer;
  return drawn;
}

void AddSparks(GameObject& object, const Look& look, ParticleSettings settings) {
  settings.colors = {Color::Hex(look.core), Color::Hex(look.energy)};
  object.Add<ParticleEmitter>(std::move(settings)).layer = FighterLayer::kGlow + 1;
}

void AddTrail(GameObject& object, const Look& look, float width, float seconds) {
  object.Add<Trail>(width, seconds, Color::Hex(look.energy).WithAlpha(0.8f)).layer = FighterLayer::kGlow - 1;
}

// Beams.

/// The line starts this long, and the hit box this far out and this large.
constexpr float kBeamStart = 0.6f;
constexpr Vec2 kBeamHitBox{3, 1.8f};
constexpr float kBeamHitBoxStart = 1.5f;

void BuildBeam(GameObject& object, const Look& look) {
  LineRenderer& line = object.Add<LineRenderer>(std::vector<Vec2>{{0, 0}, {kBeamStart, 0}}, look.size * 2);
  // The line itself is the soft halo; the look draws the shaft over it.
  line.color = Color::Hex(look.energy).WithAlpha(0.55f);
  line.softness = 1;
  line.blend = Blend::Additive;
  line.layer = FighterLayer::kGlow - 1;
  AddLook(object, look);
  AddSparks(object, look,
            {.rate = 70,
             .duration = SkillNexaArdo::kLife,
             .life = {0.2f, 0.45f},
             .direction = {-14, 14},
             .speed = {6, 15},
             .drag = 2,
             .size = {0.06f, 0.14f},
             .endScale = 0.2f,
             .stretch = 0.03f,
             .fadeOut = 0.5f});
  auto& box = object.Add<BoxCollider>(kBeamHitBox, Vec2(kBeamHitBoxStart, 0));
  box.isTrigger = true;
  SkillNexaArdo& beam = object.Add<SkillNexaArdo>();
  beam.line = line;
  beam.coll2D = box;
}

// The orb, which the skill swells to three times this size.

void BuildOrb(GameObject& object, const Look& look) {
  AddLook(object, look);
  AddTrail(object, look, look.size * 2.4f, 0.16f);
  // Embers drawn in from all round while it swells, and shed behind it once it flies.
  AddSparks(object, look,
            {.rate = 50,
             .life = {0.3f, 0.5f},
             .shape = EmitterShape::Disc,
             .extent = Vec2(look.size * 3),
             .radial = true,
             .speed = {-4, -2},
             .size = {0.06f, 0.12f},
             .endScale = 0.3f,
             .fadeOut = 0.5f});
  object.Add<CircleCollider>(look.size * 1.1f).isTrigger = true;
  constexpr float kOrbSpeed = 15;
  object.Add<SkillPower1Moltar>().speed = kOrbSpeed;
}

// The seed, which swells from a third of its size as it is held.

void BuildSeed(GameObject& object, const Look& look) {
  constexpr float kHeldSize = 0.3f;
  object.scale = Vec2(kHeldSize);
  AddLook(object, look);
  AddTrail(object, look, look.size * 1.6f, 0.2f);
  AddSparks(object, look,
            {.rate = 30,
             .life = {0.4f, 0.7f},
             .direction = {0, 360},
             .speed = {0.5f, 2},
             .gravity = {0, -3},
             .size = {0.08f, 0.14f},
             .rotation = {0, 360},
             .spin = {-400, 400},
             .fadeOut = 0.5f});
  object.Add<CircleCollider>(look.size * 1.6f).isTrigger = true;
  // It does not fly by itself: the skill throws it along a line.
  object.Add<SkillsMovement>();
}

// The ray: a glyph on the ground while it charges, and the shaft of light once it fires.

/// Keeps a child level whichever way its parent turns.
class StaysLevel : public Component {
  void LateUpdate() override {
    if (const GameObject* parent = Owner().Parent()) Owner().rotation = -parent->rotation;
  }
};

void BuildRay(GameObject& object, const Look& glyph, const Look& shaft) {
  GameObject& ground = object.AddChild("Glyph");
  ground.Add<StaysLevel>();
  AddLook(ground, glyph);
  constexpr float kLength = 14, kThickness = 0.9f;
  object.Add<BoxCollider>(Vec2(kLength, kThickness), Vec2(kLength / 2, 0)).SetEnabled(false);
  object.Get<BoxCollider>()->isTrigger = true;
  GameObject& light = object.AddChild("Light");
  light.SetActive(false);
  AddLook(light, shaft);
  GameObject& sparks = light.AddChild("Sparks");
  sparks.position = {kLength / 2, 0};
  AddSparks(sparks, shaft,
            {.rate = 90,
             .life = {0.15f, 0.35f},
             .shape = EmitterShape::Box,
             .extent = {kLength / 2, 0.1f},
             .direction = {60, 120},
             .speed = {1, 4},
             .size = {0.05f, 0.1f},
             .endScale = 0.2f,
             .fadeOut = 0.5f});
  object.Add<SkillPower1Sarvi>().objLight = light;
}

// The darts of the volley.

void BuildDart(GameObject& object, const Look& look) {
  AddLook(object, look);
  AddTrail(object, look, look.size * 1.8f, 0.12f);
  object.Add<CircleCollider>(look.size * 1.8f).isTrigger = true;
  SkillsMovement& dart = object.Add<SkillsMovement>();
  constexpr float kDartSpeed = 24;
  dart.speed = kDartSpeed;
  dart.isMoveNormal = dart.isRotation = true;
}

// The balls over the head. The first child is the ball, which the ultimate ball's component swells from a quarter of
// its size and which carries the hit box; the second is a ring of light that turns behind it.

void BuildBall(GameObject& object, const Look& look) {
  constexpr float kHeldSize = 0.25f, kHitReach = 1.1f;
  GameObject& ball = object.AddChild("Ball");
  ball.scale = Vec2(kHeldSize);
  AddLook(ball, look);
  auto& box = ball.Add<CircleCollider>(look.size * kHitReach);
  box.isTrigger = true;
  box.SetEnabled(false);
  ball.Add<ChildCollision>();
  GameObject& halo = object.AddChild("Halo");
  AddLook(halo, {Halo, look.core, look.energy, look.size * 2}, FighterLayer::kGlow - 1);
  AddSparks(halo, look,
            {.rate = 40,
             .life = {0.3f, 0.6f},
             .extent = Vec2(look.size * 4),
             .radial = true,
             .speed = {-3, -1.5f},
             .worldSpace = false,
             .size = {0.05f, 0.1f},
             .endScale = 0.3f,
             .fadeOut = 0.5f});
  AddTrail(object, look, look.size * 3, 0.18f);
  // It is thrown as the ultimates' ball is, and hits through its child.
  constexpr float kThrowSpeed = 15;
  auto& throw_ = object.Add<UltimateArdo>();
  throw_.speed = kThrowSpeed;
  throw_.childCollision = ball.Get<ChildCollision>();
}

struct Row {
  std::function<void(GameObject&)> build;
};

}  // namespace

void DressDashHitBox(GameObject& box, Color ki) {
  Power1Look& look = box.Add<Power1Look>(Power1Style{Slash, Color::Hex(0xFFFFFF), ki, 1.3f});
  look.layer = FighterLayer::kGlow;
}

std::vector<ObjectTemplate> Power1Templates() {
  // clang-format off
  const std::array<Row, 19> rows{{
      /*  0 blue spiral beam     */ {[](GameObject& o) { BuildBeam(o, {SpiralBeam,  0xF2FBFF, 0x2F9BFF, 0.55f}); }},
      /*  1 crimson crackle beam */ {[](GameObject& o) { BuildBeam(o, {CrackleBeam, 0xFFF0F0, 0xFF2F4B, 0.6f}); }},
      /*  2 jade spiral beam     */ {[](GameObject& o) { BuildBeam(o, {SpiralBeam,  0xEEFFF4, 0x22C48A, 0.55f}); }},
      /*  3 tide beam            */ {[](GameObject& o) { BuildBeam(o, {TideBeam,    0xEFFFFC, 0x1FCFB5, 0.55f}); }},
      /*  4 molten orb           */ {[](GameObject& o) { BuildOrb(o, {Orb,          0xFFF3C4, 0xFF6A1F, 0.4f}); }},
      /*  5 gear beam            */ {[](GameObject& o) { BuildBeam(o, {GearBeam,    0xFFFBE0, 0xF5B81F, 0.55f}); }},
      /*  6 star ball            */ {[](GameObject& o) { BuildBall(o, {StarBall,    0xFBF0FF, 0xA24BFF, 0.35f}); }},
      /*  7 steel beam           */ {[](GameObject& o) { BuildBeam(o, {SteelBeam,   0xF4FBFF, 0x6FB4FF, 0.55f}); }},
      /*  8 void beam            */ {[](GameObject& o) { BuildBeam(o, {VoidBeam,    0xE7B8FF, 0x9B2DFF, 0.6f}); }},
      /*  9 frost tide beam      */ {[](GameObject& o) { BuildBeam(o, {TideBeam,    0xF0FFFF, 0x7FE0FF, 0.55f}); }},
      /* 10 spore ball           */ {[](GameObject& o) { BuildBall(o, {SporeBall,   0xFFF0FA, 0xFF62C8, 0.35f}); }},
      /* 11 prism ray            */ {[](GameObject& o) { BuildRay(o, {Prism, 0xFFF6FB, 0xFF7EBE, 0.5f},
                                                                    {Ray,   0xFFF6FB, 0xFF7EBE, 0.16f}); }},
      /* 12 rose crackle beam    */ {[](GameObject& o) { BuildBeam(o, {CrackleBeam, 0xFFF0F8, 0xFF5FB8, 0.55f}); }},
      /* 13 seed                 */ {[](GameObject& o) { BuildSeed(o, {Seed,        0xF4FFE0, 0x35B05E, 0.45f}); }},
      /* 14 sun beam             */ {[](GameObject& o) { BuildBeam(o, {SunBeam,     0xFFFBE6, 0xFFB21F, 0.6f}); }},
      /* 15 pale gold beam       */ {[](GameObject& o) { BuildBeam(o, {SpiralBeam,  0xFFFFFF, 0xFFE38A, 0.6f}); }},
      /* 16 ember ball           */ {[](GameObject& o) { BuildBall(o, {EmberBall,   0xFFF6CC, 0xFF7A1A, 0.35f}); }},
      /* 17 crystal dart         */ {[](GameObject& o) { BuildDart(o, {Dart,        0xFFF0FA, 0xE070FF, 0.28f}); }},
      /* 18 astral beam          */ {[](GameObject& o) { BuildBeam(o, {AstralBeam,  0xF4F0FF, 0x5C6BFF, 0.6f}); }},
  }};
  // clang-format on
  std::vector<ObjectTemplate> templates;
  templates.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) templates.push_back({"Power1_" + std::to_string(i), rows[i].build});
  return templates;
}

}  // namespace brawlora
