/*
 * Paints an energy ball in flight, anew for each frame, from its style and the time since it was
 * switched on. `OnEnable` takes the start time; `Draw` turns it into an age, scales the painter,
 * lays down the glows common to all shapes and hands a `Frame` to the painter of the chosen shape.
 * Flicker, spin and sway are functions of that age, so no animation state is kept between frames.
 * Shapes fly towards positive x with the core near the origin, and tails stretch to negative x.
 * Later strokes cover earlier ones, so dark rims come first and white hearts late.
 */
#include "battle/projectiles/blast_look.h"

#include <array>
#include <vector>

#include "battle/projectiles/energy_paint.h"
#include "engine/core/random.h"
#include "engine/draw/painter.h"
#include "engine/time/ease.h"
#include "engine/time/time.h"

namespace brawlora {
namespace {

/// How dark the rim of a shape is, and how opaque.
constexpr float kRimShade = 0.62f, kRimOpacity = 0.85f;
/// Straight pieces in a ring.
constexpr std::size_t kRingSteps = 24;

/// It swells out of the hand over this long, with a flash that dies away a little later.
constexpr float kSwellSeconds = 0.12f, kFlashSeconds = 0.16f;
// Not zero, so the ball can already be seen in its first frame.
constexpr float kSmallestAtStart = 0.35f;

/// Everything is drawn for a core of radius 1; the painter is scaled to the style's radius.
struct Frame {
  // References to the painter and the style, so a `Frame` must not outlive the `Draw` call that
  // made it.
  Painter& painter;
  const BlastStyle& style;
  float age;
  /// A darker rim of the energy's colour, so that the shape holds against a pale sky too.
  Color deep;
};

std::vector<Vec2> Scaled(std::vector<Vec2> outline, float by) {
  // Scales about the origin and works on a copy. A rim made this way is even only for an outline
  // centred there.
  for (Vec2& point : outline) point *= by;
  return outline;
}

template <std::size_t N>
std::vector<Vec2> Scaled(const std::array<Vec2, N>& outline, float by) {
  return Scaled(std::vector<Vec2>(outline.begin(), outline.end()), by);
}

/// The white-hot heart: a flare whose spikes flicker and turn, in a glow of its colour.
void Core(const Frame& f, float size = 1) {
  constexpr int kSpikes = 6;
  // The spikes grow and shrink by 12 percent, about seven and a half times a second.
  const float flicker = 1 + 0.12f * std::sin(f.age * 47);
  f.painter.Glow({}, Vec2(2.1f * size), Faded(f.style.energy, 0.95f));
  const auto flare = StarOutline(f.age * 300, kSpikes, 1.42f * size * flicker, 0.95f * size);
  f.painter.FillPolygon(Scaled(flare, 1.14f), f.deep);
  f.painter.FillPolygon(flare, f.style.energy);
  // Turns against the flare beneath it, and starts 30 degrees off, halfway between two of its six
  // spikes, so the two outlines keep crossing.
  f.painter.FillPolygon(StarOutline(-f.age * 200 + 30, kSpikes, 1.1f * size, 0.8f * size), f.style.core);
  f.painter.FillCircle({0.05f * size, 0}, 0.7f * size, f.style.core);
  f.painter.Glow({0.15f * size, 0.05f * size}, Vec2(0.9f * size), kWhite);
  f.painter.FillCircle({0.15f * size, 0.05f * size}, 0.42f * size, kWhite);
}

/// A tapering streak behind the core, `length` core radii long, that flickers.
void Tail(const Frame& f, float length, float width) {
  const float flicker = 1 + 0.12f * std::sin(f.age * 43);
  const float sway = 0.12f * std::sin(f.age * 29);
  // The streak begins in front of the centre, where the core will hide its blunt end, and runs out
  // to no width and no opacity. Only the tip stretches with the flicker. The last two points sway
  // in opposite directions, which bends the tail like an S.
  const std::array<StrokePoint, 4> tail{{{{0.3f, 0}, 2 * width, f.style.core},
                                         {{-0.9f, 0}, 1.8f * width, f.style.energy},
                                         {{-length * 0.55f, sway}, 1.1f * width, Faded(f.style.energy, 0.7f)},
                                         {{-length * flicker, -sway}, 0, Faded(f.style.energy, 0)}}};
  std::array<StrokePoint, 4> rim = tail;
  // Takes its opacity from the streak point it lies under, so the dark edge fades out together
  // with the tail and leaves no outline behind.
  for (StrokePoint& point : rim) point = {point.position, point.width * 1.25f, Faded(f.deep, point.color.a * 0.6f)};
  f.painter.Stroke(rim, 0.5f);
  f.painter.Stroke(tail, 0.5f);
}

/// A wavering tongue of its colour, `length` long, that licks backwards from the core.
void Tongue(const Frame& f, float length, float width, float phase, Color from) {
  constexpr int kSteps = 5;
  std::array<StrokePoint, kSteps> tongue{};
  for (int i = 0; i < kSteps; ++i) {
    const float along = float(i) / (kSteps - 1);
    // The wave is multiplied by `along`, so the root stays fixed at the core and the tip swings
    // widest. Subtracting `along * 4` makes the ripple run backwards.
    const float wave = std::sin(f.age * 34 + phase - along * 4) * 0.35f * along;
    // The phase also leans the whole tongue: 2.1 lifts the tip by about 0.35, -2.1 lowers it as
    // much, and 0 leaves it straight behind.
    tongue[std::size_t(i)] = {{0.2f - along * length, wave + 0.4f * std::sin(phase) * along},
                              width * (1 - along * 0.85f),
                              Mix(from, Faded(f.style.energy, 0), along)};
  }
  f.painter.Stroke(tongue, 0.5f);
}

void DrawComet(const Frame& f) {
  // Tail and tongues go first so that the core covers their roots.
  Tail(f, 6, 1.25f);
  Tongue(f, 3.4f, 1.1f, 0, f.style.core);
  Tongue(f, 2.6f, 0.6f, 2.1f, f.style.energy);
  Tongue(f, 2.4f, 0.6f, -2.1f, f.style.energy);
  Core(f, 1.05f);
}

void DrawSpiral(const Frame& f) {
  constexpr int kSteps = 14;
  constexpr float kLength = 5.5f;
  Tail(f, 3.5f, 0.6f);
  // Two ribbons half a turn apart mirror each other and seem to wind around the tail. They swing
  // 1.35 wide at the front and 0.81 at the end, where their width has run out.
  for (const float phase : {0.0f, kPi}) {
    std::array<StrokePoint, kSteps> ribbon{};
    for (int i = 0; i < kSteps; ++i) {
      const float along = float(i) / (kSteps - 1);
      const float x = 0.4f - along * kLength;
      const float y = std::sin(phase + f.age * 26 - along * 7) * 1.35f * (1 - 0.4f * along);
      ribbon[std::size_t(i)] = {{x, y}, 0.6f * (1 - along), Mix(f.style.core, Faded(f.style.energy, 0.2f), along)};
    }
    std::array<StrokePoint, kSteps> rim = ribbon;
    for (StrokePoint& point : rim) point = {point.position, point.width * 1.8f, Faded(f.deep, point.color.a)};
    f.painter.Stroke(rim, 0.4f);
    f.painter.Stroke(ribbon, 0.4f);
  }
  Core(f);
}

void DrawStar(const Frame& f) {
  Tail(f, 4, 0.55f);
  // In degrees: two and a half turns a second.
  const float spin = f.age * 900;
  f.painter.FillPolygon(StarOutline(spin, 4, 2.4f, 0.75f), f.deep);
  f.painter.FillPolygon(StarOutline(spin, 4, 2.1f, 0.62f), f.style.energy);
  f.painter.FillPolygon(StarOutline(spin, 4, 1.45f, 0.4f), f.style.core);
  // A smaller star, turned by 45 degrees, fills the gaps between the four points.
  f.painter.FillPolygon(StarOutline(spin + 45, 4, 0.9f, 0.3f), Faded(f.style.core, 0.8f));
  f.painter.FillCircle({}, 0.32f, kWhite);
}

/// A hooked blade: an arc bulging forward, thick in its middle and sharp at its tips. It is higher than it is deep, and
/// its upper tip sweeps farther back, so a mirrored one reads as thrown the other way.
void Blade(const Frame& f, Vec2 center, float reach, float thickness, Color color) {
  constexpr int kSteps = 13;
  constexpr float kFrom = -62, kTo = 78;
  std::array<StrokePoint, kSteps> arc{};
  for (int i = 0; i < kSteps; ++i) {
    const float along = float(i) / (kSteps - 1);
    // Zero at both tips and one in the middle. Thirteen steps put a point exactly at the middle,
    // so the blade reaches its full thickness there.
    const float bulge = std::sin(along * kPi);
    arc[std::size_t(i)] = {center + Direction(Mix(kFrom, kTo, along)) * reach, thickness * bulge, color};
  }
  f.painter.Stroke(arc, 0.3f);
}

void DrawCrescent(const Frame& f) {
  const float shimmer = 1 + 0.06f * std::sin(f.age * 37);
  // A faint echo that trails behind. The four blades after it have their centres moved forward as
  // their reach shrinks, so that their fronts nearly meet: -2.1 + 3.0 and -2.0 + 2.9 both give
  // 0.9, and the white one comes to 0.8.
  Blade(f, {-3.1f, 0}, 2.9f, 0.9f, Faded(f.style.energy, 0.35f));
  Blade(f, {-2.1f, 0}, 3.0f, 1.45f * shimmer, f.deep);
  Blade(f, {-2.0f, 0}, 2.9f, 1.15f * shimmer, f.style.energy);
  Blade(f, {-1.9f, 0}, 2.75f, 0.62f, f.style.core);
  Blade(f, {-1.85f, 0}, 2.65f, 0.22f, kWhite);
}

void Lightning(const Frame& f, int seed, Vec2 from, Vec2 to, float spread) {
  constexpr int kKinks = 6;
  // The generator is made afresh at each call from the bolt's seed and the age in steps of 1/24 s.
  // Ages 0.10 and 0.12 both give step 2 and the same kinks; 0.13 gives step 3 and a new bolt.
  // Without the step the lightning would change with every frame.
  RandomGenerator dice(std::uint64_t(seed) * 7919 + std::uint64_t(f.age * 24));
  std::array<StrokePoint, kKinks + 1> bolt{};
  for (int i = 0; i <= kKinks; ++i) {
    const float along = float(i) / kKinks;
    // Both ends stay put, so the bolt really joins `from` to `to`; only the points between them
    // jump, and only up or down.
    const float offset = i == 0 || i == kKinks ? 0 : dice.Range(-spread, spread);
    bolt[std::size_t(i)] = {Mix(from, to, along) + Vec2(0, offset), 0.24f * (1 - 0.6f * along), f.style.core};
  }
  std::array<StrokePoint, kKinks + 1> rim = bolt;
  for (StrokePoint& point : rim) point = {point.position, point.width * 2.4f, f.deep};
  f.painter.Stroke(rim);
  f.painter.Stroke(bolt);
}

void DrawBolt(const Frame& f) {
  Tail(f, 5, 0.7f);
  const std::array<Vec2, 4> outer{{{2.5f, 0}, {0, 0.85f}, {-2.8f, 0}, {0, -0.85f}}};
  const std::array<Vec2, 4> inner{{{1.9f, 0}, {0.1f, 0.5f}, {-1.8f, 0}, {0.1f, -0.5f}}};
  // Scaling widens the rim most where the shape is longest: 0.45 at the nose, but only about 0.15
  // at the sides.
  f.painter.FillPolygon(Scaled(outer, 1.18f), f.deep);
  f.painter.FillPolygon(outer, f.style.energy);
  f.painter.FillPolygon(inner, f.style.core);
  for (const int side : {-1, 1})
    Lightning(f, side + 1, {2.0f, float(side) * 0.25f}, {-3.4f, float(side) * 0.75f}, 0.5f);
}

void DrawRing(const Frame& f) {
  Tail(f, 4.5f, 0.8f);
  // Rings that it sheds, widening and fading behind it.
  constexpr float kShedEvery = 0.09f;
  // Runs from 0 to 1 every 0.09 s and then starts over.
  const float phase = std::fmod(f.age, kShedEvery) / kShedEvery;
  for (int i = 0; i < 3; ++i) {
    // Spaces three rings evenly over one life of 0.27 s: at phase 0.5 their ages are 0.17, 0.5 and
    // 0.83. When the phase wraps, each ring stands where the next one takes over, and the last has
    // just faded to nothing, so the loop shows no jump.
    const float age = (float(i) + phase) / 3;
    StrokeEllipse<kRingSteps>(f.painter, {-0.6f - 3.2f * age, 0}, Vec2(0.45f, 1.4f + 1.1f * age), 0.22f * (1 - age),
                              Faded(f.style.energy, 1 - age));
  }
  Core(f);
  const float pulse = 1 + 0.1f * std::sin(f.age * 50);
  // Drawn after the core, so this pulsing ring lies across its front.
  StrokeEllipse<kRingSteps>(f.painter, {0.1f, 0}, Vec2(0.5f, 1.65f) * pulse, 0.26f, f.style.core);
}

void DrawShard(const Frame& f) {
  Tail(f, 4.2f, 0.6f);
  Painter::Scope scope(f.painter);
  // Rocks the crystal by up to 7 degrees either way. The tail is already painted and stays level,
  // and the scope takes the rotation back at the end.
  f.painter.Transform(Affine::Of({}, 7 * std::sin(f.age * 21)));
  const std::array<Vec2, 6> outline{
      {{2.6f, 0}, {0.5f, 0.8f}, {-1.9f, 0.5f}, {-2.4f, 0}, {-1.9f, -0.5f}, {0.5f, -0.8f}}};
  // The upper half of the same outline, painted lighter, gives the crystal a lit and a shaded
  // facet.
  const std::array<Vec2, 4> upper{{{2.6f, 0}, {0.5f, 0.8f}, {-1.9f, 0.5f}, {-2.4f, 0}}};
  const std::array<Vec2, 3> glint{{{2.3f, 0.02f}, {0.5f, 0.5f}, {-0.4f, 0.12f}}};
  f.painter.FillPolygon(Scaled(outline, 1.12f), f.deep);
  f.painter.FillPolygon(outline, f.style.energy);
  f.painter.FillPolygon(upper, Faded(f.style.core, 0.85f));
  f.painter.FillPolygon(glint, kWhite);
  // A sparkle that runs along its edge.
  const float run = std::fmod(f.age * 3, 1.0f);
  // Follows the straight line from the nose to the upper rear corner three times a second, then
  // jumps back to the nose.
  const Vec2 sparkle = Mix(Vec2(2.6f, 0), Vec2(-1.9f, 0.5f), run);
  f.painter.Glow(sparkle, Vec2(0.7f), Faded(f.style.core, 0.9f));
  f.painter.FillPolygon(StarOutline(f.age * 400, 4, 0.55f, 0.12f, sparkle), kWhite);
}

void DrawFlame(const Frame& f) {
  constexpr int kTongues = 6;
  f.painter.Glow({-1.2f, 0}, {3.2f, 2}, Faded(f.style.energy, 0.8f));
  for (int i = 0; i < kTongues; ++i) {
    const float phase = float(i) * 1.7f;
    // Lengths swing between 2.2 and 4.6. Neighbouring tongues are 1.7 apart in phase, so they do
    // not stretch in step.
    const float length = 3.4f + 1.2f * std::sin(f.age * 27 + phase);
    // Each tongue is narrower than the one before, from 1.5 down to 0.9, so the earlier ones still
    // show at the sides. The colours alternate, beginning with the core's.
    Tongue(f, length, 1.5f - 0.12f * float(i), phase, i % 2 ? f.style.energy : f.style.core);
  }
  Core(f, 1.15f);
}

void DrawVoid(const Frame& f) {
  constexpr Color kDark = Color::Hex(0x1A0826);
  Tail(f, 4.6f, 0.85f);
  // Discs from large to small, each leaving a ring of the one below: 0.14 of the rim, 0.2 of the
  // energy's colour, then the core's colour around the dark middle. In another order the large
  // ones would hide the rest.
  f.painter.FillCircle({}, 1.32f, f.deep);
  f.painter.FillCircle({}, 1.18f, f.style.energy);
  f.painter.FillCircle({}, 0.98f, f.style.core);
  f.painter.FillCircle({0.06f, 0}, 0.78f, kDark);
  for (int i = 0; i < 3; ++i) {
    // Three arcs of 70 degrees, a third of a turn apart, circle outside the rim on slightly
    // different radii.
    const float from = f.age * 520 + float(i) * 120;
    f.painter.StrokeArc({}, 1.45f + 0.1f * float(i), 0.14f, f.style.core, from, from + 70);
  }
  f.painter.FillCircle({0.25f, 0.2f}, 0.16f, Faded(f.style.core, 0.9f));
}

void DrawTwin(const Frame& f) {
  constexpr float kTurn = 17;
  for (const float phase : {0.0f, kPi}) {
    const float angle = f.age * kTurn + phase;
    const Vec2 at{0.45f * std::cos(angle), 0.85f * std::sin(angle)};
    // The cosine is the rate at which the ball rises, so the tail bends down while its ball climbs
    // and up while it sinks.
    const std::array<StrokePoint, 3> tail{{{at, 1.1f, f.style.core},
                                           {at + Vec2(-1.6f, -0.3f * std::cos(angle)), 0.7f, f.style.energy},
                                           {at + Vec2(-4, -0.6f * std::cos(angle)), 0, Faded(f.style.energy, 0)}}};
    f.painter.Stroke(tail, 0.5f);
  }
  // A second pass over the same angles: both tails are finished before either core is drawn, so no
  // tail crosses the other ball.
  for (const float phase : {0.0f, kPi}) {
    const float angle = f.age * kTurn + phase;
    // One scope for each ball; otherwise the second would be moved from the place of the first.
    Painter::Scope scope(f.painter);
    f.painter.Transform(Affine::Of({0.45f * std::cos(angle), 0.85f * std::sin(angle)}));
    Core(f, 0.66f);
  }
}

}  // namespace

// Runs at each reuse from the pool as well, so each throw swells and flashes from the start.
void BlastLook::OnEnable() { shownAt_ = Time::Elapsed(); }

void BlastLook::Draw(Painter& painter) const {
  const auto age = float(Time::Elapsed() - shownAt_);
  const float swell = Mix(kSmallestAtStart, 1.0f, Eased(Ease::OutBack, age / kSwellSeconds));
  // From here on lengths are in core radii, so this comes before the first stroke. With a radius
  // of 0.5, a tail of length 6 reaches about 3 units back.
  painter.Transform(Affine::Of({}, 0, Vec2(style.radius * swell)));
  const Frame frame{painter, style, age, Deepened(style.energy, kRimShade, kRimOpacity)};

  painter.Glow({-0.9f, 0}, {4.2f, 2.9f}, Faded(style.energy, 0.85f));
  const float flash = 1 - Clamp01(age / kFlashSeconds);
  // Shrinks and fades together: at 0.08 s the flash is at one half, with a size of 3.75 and an
  // opacity of 0.45. After 0.16 s it is skipped.
  if (flash > 0) painter.Glow({}, Vec2(5.5f * flash + 1), style.core.WithAlpha(0.9f * flash));
  painter.SetBlend(Blend::Additive);
  painter.Glow({0.3f, 0}, {1.9f, 1.6f}, Faded(style.core, 0.5f));
  // The shapes need normal blending: added light can only brighten, and the dark rims would not
  // show.
  painter.SetBlend(Blend::Normal);

  switch (style.shape) {
    case BlastShape::Comet:
      return DrawComet(frame);
    case BlastShape::Spiral:
      return DrawSpiral(frame);
    case BlastShape::Star:
      return DrawStar(frame);
    case BlastShape::Crescent:
      return DrawCrescent(frame);
    case BlastShape::Bolt:
      return DrawBolt(frame);
    case BlastShape::Ring:
      return DrawRing(frame);
    case BlastShape::Shard:
      return DrawShard(frame);
    case BlastShape::Flame:
      return DrawFlame(frame);
    case BlastShape::Void:
      return DrawVoid(frame);
    case BlastShape::Twin:
      return DrawTwin(frame);
  }
}

}  // namespace brawlora
