#include "battle/projectiles/blast_templates.h"

#include <array>

#include "battle/fighters/fighter_behaviour.h"
#include "battle/projectiles/blast_look.h"
#include "battle/projectiles/skills_movement.h"
#include "engine/draw/line.h"
#include "engine/draw/particles.h"
#include "engine/physics/collider.h"

namespace brawlora {
namespace {

struct BlastRow {
  BlastShape shape;
  std::uint32_t core, energy;
  float radius;
  /// Units a second.
  float speed;
};

/// Fast enough to cross the widest gap between the fighters in under a second.
constexpr float kQuick = 26, kSwift = 30, kHeavy = 21;

using enum BlastShape;
// clang-format off
constexpr auto kBlasts = std::to_array<BlastRow>({
    /*  0 the usual blast        */ {Comet,    0xF2FBFF, 0x39A8FF, 0.36f, kQuick},
    /*  1 fangs of the wolves    */ {Twin,     0xFFF6D8, 0xFF9A1F, 0.34f, kQuick},
    /*  2 jade ring              */ {Ring,     0xF0FFF4, 0x2FD67A, 0.30f, kQuick},
    /*  3 violet star            */ {Star,     0xFBF0FF, 0xA24BFF, 0.30f, kSwift},
    /*  4 magma ball             */ {Flame,    0xFFF3C4, 0xFF4A6E, 0.34f, kHeavy},
    /*  5 emerald shard          */ {Shard,    0xEBFFE6, 0x3EE05A, 0.30f, kSwift},
    /*  6 crimson ring           */ {Ring,     0xFFEFEF, 0xFF2F4B, 0.32f, kQuick},
    /*  7 storm bolt             */ {Bolt,     0xF7F0FF, 0x8C5CFF, 0.34f, kSwift},
    /*  8 void orb               */ {Void,     0xE7B8FF, 0x9B2DFF, 0.34f, kQuick},
    /*  9 frost star             */ {Star,     0xF0FFFF, 0x2CE0F0, 0.30f, kSwift},
    /* 10 white spiral           */ {Spiral,   0xFFFFFF, 0xB9D7FF, 0.30f, kQuick},
    /* 11 rose spiral            */ {Spiral,   0xFFF0F8, 0xFF5FB8, 0.30f, kQuick},
    /* 12 blade wave             */ {Crescent, 0xF4FBFF, 0x7FC8FF, 0.42f, kQuick},
    /* 13 golden comet           */ {Comet,    0xFFFBE6, 0xFFC21F, 0.32f, kQuick},
    /* 14 tide bolt              */ {Bolt,     0xEFFFFC, 0x1FCFB5, 0.34f, kSwift},
    /* 15 ember ball             */ {Flame,    0xFFF6CC, 0xFF7A1A, 0.32f, kHeavy},
    /* 16 scarlet comet          */ {Comet,    0xFFF1EC, 0xFF3B2F, 0.32f, kQuick},
    /* 17 golden twins           */ {Twin,     0xFFFBE0, 0xFFCC2E, 0.34f, kQuick},
    /* 18 lime crescent          */ {Crescent, 0xF8FFE8, 0x9BEA2A, 0.38f, kQuick},
    /* 19 azure shard            */ {Shard,    0xEEF7FF, 0x3F7BFF, 0.30f, kSwift},
    /* 20 pink comet             */ {Comet,    0xFFF0FA, 0xFF62C8, 0.32f, kQuick},
    /* 21 great blue spiral      */ {Spiral,   0xF4FCFF, 0x2C8CFF, 0.36f, kQuick},
    /* 22 dusk void              */ {Void,     0xFFC9A8, 0xFF5A1F, 0.34f, kQuick},
    /* 23 radiant shard          */ {Shard,    0xFFFFF4, 0xFFD65A, 0.32f, kSwift},
    /* 24 blood bolt             */ {Bolt,     0xFFF0F0, 0xE0183A, 0.34f, kSwift},
    /* 25 the ape's roar ball    */ {Flame,    0xFFFDE0, 0xFFA21A, 0.62f, kHeavy},
});
// clang-format on

/// The hit box is a little larger than the core, so that a blast that grazes a fighter lands.
constexpr float kHitReach = 1.3f;
/// The streak behind it, in core radii, and how long its tail lasts.
constexpr float kTrailWidth = 1.6f, kTrailSeconds = 0.1f;

void Build(GameObject& object, const BlastRow& row) {
  const BlastStyle style{row.shape, Color::Hex(row.core), Color::Hex(row.energy), row.radius};
  object.Add<BlastLook>(style).layer = FighterLayer::kGlow;

  Trail& trail = object.Add<Trail>(row.radius * kTrailWidth, kTrailSeconds, style.energy.WithAlpha(0.75f));
  trail.layer = FighterLayer::kGlow - 1;
  object
      .Add<ParticleEmitter>(ParticleSettings{.rate = 55,
                                             .life = {0.14f, 0.3f},
                                             .direction = {150, 210},
                                             .speed = {1.5f, 4},
                                             .drag = 4,
                                             .size = {0.05f, 0.11f},
                                             .endScale = 0.3f,
                                             .stretch = 0.03f,
                                             .colors = {style.core, style.energy},
                                             .fadeOut = 0.6f})
      .layer = FighterLayer::kGlow - 1;

  object.Add<CircleCollider>(row.radius * kHitReach).isTrigger = true;
  SkillsMovement& shot = object.Add<SkillsMovement>();
  shot.speed = row.speed;
  shot.isMoveNormal = shot.isRotation = true;
  // The blades have a back and an edge, which must not turn upside down on the way left.
  shot.isCheckChangeScale = row.shape == Crescent;
}

}  // namespace

std::vector<ObjectTemplate> BlastTemplates() {
  std::vector<ObjectTemplate> templates;
  templates.reserve(kBlasts.size());
  for (std::size_t i = 0; i < kBlasts.size(); ++i) {
    templates.push_back({"Blast" + std::to_string(i), [row = kBlasts[i]](GameObject& object) { Build(object, row); }});
  }
  return templates;
}

}  // namespace brawlora
