/*
 * Builds one object recipe for each row of a table: a drawable that paints the flash and an
 * emitter that throws the sparks. Enabling the object stamps the start time and picks a new seed
 * and tilt. Draw then turns elapsed time into a progress from 0 to 1 and hands it to the routine
 * for the row's shape. Those routines keep nothing between frames: the ones that need chance
 * rebuild it from the seed. A row's place in the table is the number of its effect, so rows can't
 * be reordered freely.
 */
#include "battle/effects/hit_effects.h"

#include <array>

#include "battle/fighters/fighter_behaviour.h"
#include "battle/projectiles/energy_paint.h"
#include "engine/core/random.h"
#include "engine/draw/painter.h"
#include "engine/draw/particles.h"
#include "engine/time/ease.h"
#include "engine/time/time.h"

namespace brawlora {
namespace {

// Each value has its own case in `HitLook::Draw`, so a new shape needs a case there as well as a
// row.
enum class HitShape { Burst, Glint, Lightning, Shards, Fire, Slash, Guard };

// One row feeds both the drawable and the sparks, so a change of colour or duration reaches the
// two together.
struct HitRow {
  HitShape shape;
  std::uint32_t core, color;
  /// The reach of the shape in world units, and how long it plays.
  float size;
  float seconds;
  int sparks;
};

/// Melee hits are shown for a fifth of a second, blasts for half a second, power skills a little longer.
constexpr float kStrikeTime = 0.2f, kBlastTime = 0.42f, kPowerTime = 0.55f;

using enum HitShape;
// clang-format off
constexpr auto kHits = std::to_array<HitRow>({
    /*  0 strike             */ {Burst,     0xFFFFFF, 0xFFB13B, 0.85f, kStrikeTime, 14},
    /*  1 quick strike       */ {Glint,     0xFFFFFF, 0xFFE04A, 0.80f, kStrikeTime, 10},
    /*  2 blast              */ {Burst,     0xF2FBFF, 0x39A8FF, 1.10f, kBlastTime,  20},
    /*  3 blocked            */ {Guard,     0xF0FCFF, 0x54D8FF, 0.90f, kStrikeTime, 12},
    /*  4 amber burst        */ {Burst,     0xFFF4DC, 0xFF8A1F, 1.10f, kBlastTime,  20},
    /*  5 jade shards        */ {Shards,    0xF0FFF2, 0x2FD67A, 1.10f, kBlastTime,  14},
    /*  6 wave               */ {Burst,     0xF2FBFF, 0x2C8CFF, 1.70f, kPowerTime,  30},
    /*  7 violet lightning   */ {Lightning, 0xF7F0FF, 0x8C5CFF, 1.10f, kBlastTime,  16},
    /*  8 emerald shards     */ {Shards,    0xEBFFE6, 0x3EE05A, 1.10f, kBlastTime,  16},
    /*  9 red fire           */ {Fire,      0xFFF1C8, 0xFF3B2F, 1.20f, kBlastTime,  18},
    /* 10 rose glint         */ {Glint,     0xFFF0FA, 0xFF5FB8, 1.15f, kBlastTime,  16},
    /* 11 gold burst         */ {Burst,     0xFFFBE6, 0xFFC21F, 1.50f, kPowerTime,  26},
    /* 12 dark lightning     */ {Lightning, 0xF1D6FF, 0xA24BFF, 1.10f, kBlastTime,  16},
    /* 13 frost glint        */ {Glint,     0xF0FFFF, 0x2CE0F0, 1.20f, kBlastTime,  16},
    /* 14 white burst        */ {Burst,     0xFFFFFF, 0xCFE6FF, 1.60f, kPowerTime,  26},
    /* 15 ultimate           */ {Burst,     0xFFFDE8, 0xFFB21F, 2.20f, kPowerTime,  36},
    /* 16 crimson fire       */ {Fire,      0xFFE8E0, 0xE0183A, 1.40f, kPowerTime,  22},
    /* 17 tide slash         */ {Slash,     0xEFFFFC, 0x1FCFB5, 1.20f, kBlastTime,  14},
    /* 18 golden lightning   */ {Lightning, 0xFFFBE0, 0xFFCC2E, 1.20f, kBlastTime,  18},
    /* 19 pink fire          */ {Fire,      0xFFF0FA, 0xFF62C8, 1.30f, kPowerTime,  20},
    /* 20 steel slash        */ {Slash,     0xF4FBFF, 0x9FB8D8, 1.30f, kPowerTime,  14},
    /* 21 great fire         */ {Fire,      0xFFFDE0, 0xFFA21A, 1.90f, kPowerTime,  30},
});
// clang-format on
static_assert(kHits.size() == HitEffect::kCount);

/// How dark and how opaque the rim under a hit is, which keeps it plain against a pale sky.
constexpr float kRimShade = 0.6f, kRimOpacity = 0.7f;

/// The shape of one hit. Everything is drawn for a reach of 1; the object is scaled to the row's size.
class HitLook : public Drawable {
 public:
  explicit HitLook(const HitRow& hit)
      : row_(hit),
        core_(Color::Hex(hit.core)),
        color_(Color::Hex(hit.color)),
        deep_(Deepened(color_, kRimShade, kRimOpacity)) {
    layer = FighterLayer::kSparks;
  }

  void Draw(Painter& painter) const override {
    // With a row of 0.42 seconds, 0.105 seconds after the start gives 0.25. The duration must be
    // above zero, since it divides.
    const float p = Clamp01(float(Time::Elapsed() - shownAt_) / row_.seconds);
    // A finished effect paints nothing, but it doesn't retire its object; whoever spawned it does
    // that.
    if (p >= 1) return;
    const float left = 1 - p;
    // The coloured glow widens as it fades, while the inner one shrinks slowly at first: halfway
    // through it still has three quarters of its size. Both go down before the shape, which
    // therefore lies over them.
    painter.Glow({}, Vec2(Mix(0.6f, 1.5f, Eased(Ease::OutCubic, p))), Faded(color_, 0.9f * left));
    painter.Glow({}, Vec2(0.7f * (1 - p * p)), Faded(core_, left));
    switch (row_.shape) {
      case Burst:
        return DrawBurst(painter, p);
      case Glint:
        return DrawGlint(painter, p);
      case Lightning:
        return DrawLightning(painter, p);
      case Shards:
        return DrawShards(painter, p);
      case Fire:
        return DrawFire(painter, p);
      case Slash:
        return DrawSlash(painter, p);
      case Guard:
        return DrawGuard(painter, p);
    }
  }

 private:
  void OnEnable() override {
    // A pooled object is shown many times, so the clock, seed and tilt are renewed here and not in
    // the constructor. Otherwise a reused effect would count as already finished.
    shownAt_ = Time::Elapsed();
    seed_ = VisualRandom().Range(0, 1 << 20);
    tilt_ = VisualRandom().Range(0.0f, 360.0f);
  }

  /// A white pop that swells and shrinks in the first third.
  void Pop(Painter& painter, float p, float size) const {
    // Half a sine wave squeezed into the first third: full size at a progress of 1/6, about zero
    // again at 1/3. The clamp holds it there, so the pop doesn't come back. The circles are
    // painted from largest to smallest, which leaves a dark rim, a coloured band and a pale core.
    const float pop = std::sin(Clamp01(p * 3) * kPi);
    if (pop <= 0) return;
    painter.FillCircle({}, size * 1.15f * pop, deep_);
    painter.FillCircle({}, size * pop, Faded(color_, 0.85f));
    painter.FillCircle({}, size * 0.7f * pop, core_);
  }

  void Spikes(Painter& painter, float p, int count, float length, float width) const {
    // Seeding afresh on every call repeats the same throws, so each spike keeps its angle and
    // length as it grows. Each spike takes two throws in a fixed order, and another one added in
    // the loop would change all the spikes after it.
    RandomGenerator dice{std::uint64_t(seed_)};
    const float reach = Eased(Ease::OutCubic, p);
    for (int i = 0; i < count; ++i) {
      const Vec2 way = Direction(tilt_ + float(i) * 360 / float(count) + dice.Range(-12.0f, 12.0f));
      const float far = length * dice.Range(0.7f, 1.1f) * Mix(0.3f, 1.0f, reach);
      // The inner end chases the outer one, so a spike leaves the centre as it grows. For a length
      // of 1.25 and a length throw of 1, it spans 0.075 to 0.375 at the start and about 0.94 to
      // 1.25 at the end.
      const float near = far * Mix(0.2f, 0.75f, reach);
      // Zero width at both ends and the full width about a third of the way out make a needle with
      // a long outer point.
      const std::array<StrokePoint, 3> spike{
          {{way * near, 0, color_}, {way * Mix(near, far, 0.35f), width * (1 - p), core_}, {way * far, 0, color_}}};
      RimmedStroke(painter, spike, 1 - p);
    }
  }

  void DrawBurst(Painter& painter, float p) const {
    Pop(painter, p, 0.45f);
    // Both rings spread quickly and then slow down, and their lines thin to nothing by the time
    // they are widest.
    const float ring = Eased(Ease::OutCubic, p);
    painter.StrokeArc({}, Mix(0.25f, 1.15f, ring), 0.16f * (1 - p), Faded(core_, 1 - p));
    painter.StrokeArc({}, Mix(0.15f, 0.85f, ring), 0.08f * (1 - p), Faded(color_, 1 - p));
    Spikes(painter, p, 8, 1.25f, 0.14f);
  }

  void DrawGlint(Painter& painter, float p) const {
    Pop(painter, p, 0.32f);
    const float grow = Eased(Ease::OutExpo, p), left = 1 - p;
    for (int arm = 0; arm < 4; ++arm) {
      // Even arms reach 1.5 and odd ones 0.8, which makes a long line crossed by a short one. Only
      // a tenth of the tilt is used below, so the long line stays between 45 and 81 degrees.
      const float length = (arm % 2 ? 0.8f : 1.5f) * Mix(0.4f, 1.0f, grow);
      const Vec2 way = Direction(tilt_ * 0.1f + 45 + float(arm) * 90);
      const std::array<StrokePoint, 3> ray{
          {{-way * length, 0, color_}, {{}, 0.2f * left, core_}, {way * length, 0, color_}}};
      painter.Stroke(ray);
    }
    painter.StrokeArc({}, Mix(0.2f, 0.9f, grow), 0.07f * left, Faded(color_, left));
  }

  void DrawLightning(Painter& painter, float p) const {
    constexpr int kArms = 5, kKinks = 5;
    Pop(painter, p, 0.38f);
    // The whole part of `p * 14` joins the seed, so the bolts hold still and then jump to a new
    // form, 14 forms in all. In a blast of 0.42 seconds each form lasts 0.03 seconds.
    RandomGenerator dice(std::uint64_t(seed_) + std::uint64_t(p * 14));
    const float reach = Mix(0.5f, 1.3f, Eased(Ease::OutCubic, p));
    for (int arm = 0; arm < kArms; ++arm) {
      const float heading = tilt_ + float(arm) * 360 / kArms + dice.Range(-20.0f, 20.0f);
      std::array<StrokePoint, kKinks + 1> bolt{};
      Vec2 at{};
      for (int i = 0; i <= kKinks; ++i) {
        // The point is stored before the step is taken, so each bolt starts at the centre.
        // Dividing by one more than the number of kinks leaves the last point a sixth of the
        // width, and the bolt doesn't vanish before its end.
        bolt[std::size_t(i)] = {at, 0.12f * (1 - p) * (1 - float(i) / (kKinks + 1)), i % 2 ? color_ : core_};
        at += Direction(heading + dice.Range(-45.0f, 45.0f)) * (reach / kKinks);
      }
      RimmedStroke(painter, bolt, 1 - p);
    }
  }

  void DrawShards(Painter& painter, float p) const {
    constexpr int kShards = 7;
    Pop(painter, p, 0.4f);
    RandomGenerator dice{std::uint64_t(seed_)};
    const float flight = Eased(Ease::OutQuad, p);
    for (int i = 0; i < kShards; ++i) {
      const Vec2 way = Direction(tilt_ + float(i) * 360 / kShards + dice.Range(-15.0f, 15.0f));
      // The throw sets how far this shard flies. The drop grows with the square of progress, so
      // the shard goes almost straight at first and has sunk by half a unit at the end.
      const Vec2 at = way * Mix(0.2f, dice.Range(0.9f, 1.4f), flight) + Vec2(0, -0.5f * p * p);
      const float size = dice.Range(0.12f, 0.22f) * (1 - 0.5f * p);
      const float spin = dice.Range(-1.0f, 1.0f) * 600 * p;
      const Vec2 tip = Rotated(way, spin);
      // A triangle with one corner at 1.8 times the size and two at 1, so that its spin of up to
      // 600 degrees either way can be seen.
      const std::array<Vec2, 3> shard{
          {at + tip * size * 1.8f, at + Rotated(tip, 120) * size, at + Rotated(tip, 240) * size}};
      painter.FillPolygon(shard, Faded(i % 2 ? core_ : color_, 1 - p * p));
    }
    painter.StrokeArc({}, Mix(0.2f, 0.8f, flight), 0.1f * (1 - p), Faded(color_, 1 - p));
  }

  void DrawFire(Painter& painter, float p) const {
    constexpr int kPuffs = 7;
    RandomGenerator dice{std::uint64_t(seed_)};
    const float spread = Eased(Ease::OutCubic, p);
    for (int i = 0; i < kPuffs; ++i) {
      const Vec2 way = Direction(tilt_ + float(i) * 360 / kPuffs + dice.Range(-20.0f, 20.0f));
      // Puffs spread outwards and also drift up by 0.35 over the whole effect.
      const Vec2 at = way * 0.75f * spread * dice.Range(0.6f, 1.0f) + Vec2(0, 0.35f * p);
      const float radius = Mix(0.15f, 0.42f, spread) * (1 - 0.6f * p * p) * dice.Range(0.8f, 1.2f);
      // The colour has gone fully from core to outer by a progress of 0.4, well before the puff
      // has faded.
      painter.FillCircle(at, radius, Faded(Mix(core_, color_, Clamp01(p * 2.5f)), 1 - p));
    }
    // Painted after the puffs, which would otherwise hide the spikes and the pop.
    Spikes(painter, p, 6, 1.1f, 0.12f);
    Pop(painter, p, 0.5f);
  }

  void DrawSlash(Painter& painter, float p) const {
    constexpr int kSteps = 9;
    // The cut is complete at a progress of 0.4; the rest of the time only thins it.
    const float cut = Eased(Ease::OutExpo, Clamp01(p * 2.5f)), left = 1 - p;
    for (const float angle : {tilt_ * 0.15f + 35, tilt_ * 0.15f - 35}) {
      std::array<StrokePoint, kSteps> edge{};
      for (int i = 0; i < kSteps; ++i) {
        // The points are spread over the part cut so far, so the stroke lengthens without a change
        // in their number.
        const float along = float(i) / (kSteps - 1) * cut;
        const Vec2 point = Rotated({Mix(-1.2f, 1.2f, along), 0.25f * std::sin(along * kPi)}, angle);
        // Dividing by `cut` brings `along` back to the range 0 to 1, so the stroke tapers at both
        // ends whatever its present length. The floor of 0.01 avoids dividing zero by zero at the
        // very start.
        edge[std::size_t(i)] = {point, 0.2f * left * std::sin(along / std::max(cut, 0.01f) * kPi), core_};
      }
      painter.Stroke(edge, 0.4f);
    }
    Pop(painter, p, 0.3f);
  }

  void DrawGuard(Painter& painter, float p) const {
    const float grow = Eased(Ease::OutCubic, p), left = 1 - p;
    // Six corners and the first one again, at 30 and 390 degrees, which closes the outline.
    std::array<StrokePoint, 7> hexagon{};
    for (int i = 0; i < 7; ++i) {
      hexagon[std::size_t(i)] = {Direction(30 + float(i) * 60) * Mix(0.35f, 0.9f, grow), 0.12f * left, core_};
    }
    painter.Stroke(hexagon);
    Pop(painter, p, 0.3f);
    Spikes(painter, p, 6, 0.9f, 0.1f);
  }

  /// Draws a stroke over a wider one of the deep colour, so that it holds against a pale sky.
  template <std::size_t N>
  void RimmedStroke(Painter& painter, std::array<StrokePoint, N> stroke, float fade) const {
    // The rim is a copy with each width times 2.2, so 0.1 becomes 0.22 and pointed ends of zero
    // width stay pointed. It has to be stroked first, or it would cover the stroke itself.
    std::array<StrokePoint, N> rim = stroke;
    for (StrokePoint& point : rim) point = {point.position, point.width * 2.2f, Faded(deep_, fade)};
    painter.Stroke(rim);
    painter.Stroke(stroke);
  }

  HitRow row_;
  /// A darker form of `color_`, for rims.
  Color core_, color_, deep_;
  // Kept as a double, and narrowed to float only after the subtraction, so that short ages stay
  // exact late in a long session.
  double shownAt_ = 0;
  int seed_ = 0;
  float tilt_ = 0;
};

void Build(GameObject& object, const HitRow& row) {
  object.scale = Vec2(row.size);
  object.Add<HitLook>(row);
  const Color core = Color::Hex(row.core), color = Color::Hex(row.color);
  // Spark lives follow the row's duration: 0.2 seconds gives lives of 0.07 to 0.16, so the burst
  // dies out before the flash does. Sparks of fire are drawn upwards and the others fall. Their
  // layer is one above that of the shape.
  object
      .Add<ParticleEmitter>(ParticleSettings{.burst = row.sparks,
                                             .life = {row.seconds * 0.35f, row.seconds * 0.8f},
                                             .speed = {4, 10},
                                             .gravity = {0, row.shape == Fire ? 3.0f : -7.0f},
                                             .drag = 5,
                                             .size = {0.05f, 0.1f},
                                             .endScale = 0.4f,
                                             .stretch = 0.035f,
                                             .colors = {core, color, color},
                                             .fadeOut = 0.4f})
      .layer = FighterLayer::kSparks + 1;
}

}  // namespace

std::vector<ObjectTemplate> HitEffectTemplates() {
  std::vector<ObjectTemplate> templates;
  templates.reserve(kHits.size());
  // Each recipe captures its own copy of the row, and the results keep the table's order, so entry
  // 3 is the one for a blocked hit.
  for (std::size_t i = 0; i < kHits.size(); ++i) {
    templates.push_back(
        {"HitEffect" + std::to_string(i), [row = kHits[i]](GameObject& object) { Build(object, row); }});
  }
  return templates;
}

}  // namespace brawlora
