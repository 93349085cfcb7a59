/*
 * Paints one of many energy shapes afresh each frame from its style and the time since it was
 * enabled. `Draw` packs these into a `Frame` and hands it to the function for the shape; the beams
 * also get a `Shaft`, measured from the object's `LineRenderer`. The motion comes from sines,
 * remainders and seeded dice over the age, so nothing is stored between frames except the moment
 * of enabling. Paint goes on from back to front, usually glow, dark rim, colour, then the bright
 * heart, so the order of calls decides what stays visible.
 */
#include "battle/projectiles/power1_look.h"

#include <array>
#include <vector>

#include "battle/projectiles/energy_paint.h"
#include "engine/core/random.h"
#include "engine/draw/line.h"
#include "engine/draw/painter.h"
#include "engine/scene/game_object.h"
#include "engine/time/ease.h"
#include "engine/time/time.h"

namespace brawlora {
namespace {

/// How dark the rim of a shape is, and how opaque.
constexpr float kRimShade = 0.55f, kRimOpacity = 0.9f;
/// Straight pieces in a ring.
constexpr std::size_t kRingSteps = 20;

// Made anew in each `Draw` and passed down by reference. It holds references to the painter and
// the style, so it must not be kept after that call.
struct Frame {
  Painter& painter;
  const Power1Style& style;
  float age;
  /// A darker rim of the energy's colour, so that the shape holds against a pale sky too.
  Color deep;
};

void Line(const Frame& f, Vec2 from, Vec2 to, float width, Color color, float softness = 0.5f) {
  const std::array<StrokePoint, 2> line{{{from, width, color}, {to, width, color}}};
  f.painter.Stroke(line, softness);
}

/// A flare with flickering spikes over a white heart: the muzzle and the head of a beam, the heart of a ball.
void Flare(const Frame& f, Vec2 at, float size, int spikes = 8) {
  // The size swings between 0.85 and 1.15. Adding `at.x` puts the flares at the two ends of a beam
  // out of step. The rim and the coloured star share flicker and spin, so the rim stays even,
  // while the inner star turns the other way.
  const float flicker = 1 + 0.15f * std::sin(f.age * 53 + at.x);
  f.painter.Glow(at, Vec2(2.4f * size), Faded(f.style.energy, 0.9f));
  f.painter.FillPolygon(StarOutline(f.age * 240, spikes, 1.7f * size * flicker, 0.8f * size, at), f.deep);
  f.painter.FillPolygon(StarOutline(f.age * 240, spikes, 1.5f * size * flicker, 0.7f * size, at), f.style.energy);
  f.painter.FillPolygon(StarOutline(-f.age * 170 + 20, spikes, 1.1f * size, 0.55f * size, at), f.style.core);
  f.painter.FillCircle(at, 0.55f * size, kWhite);
}

// Beams. Each is drawn from x = 0 to `length` with a body `half` wide on either side of the axis.

struct Shaft {
  float length;
  // Already thinned by `Draw`; widths given as multiples of it shrink together as the beam dies
  // away.
  float half;
};

// Five strokes over one another, from wide to narrow. With `half` at 0.5 they are 3.25, 1.25,
// 1.05, 0.6 and 0.25 wide, which leaves 0.1 of dark rim on either side of the body. Another order
// would bury the narrow ones.
void BeamBody(const Frame& f, const Shaft& s, Color body) {
  Line(f, {0, 0}, {s.length, 0}, s.half * 6.5f, Faded(f.style.energy, 0.35f), 1);
  Line(f, {0, 0}, {s.length, 0}, s.half * 2.5f, f.deep, 0.3f);
  Line(f, {0, 0}, {s.length, 0}, s.half * 2.1f, body, 0.3f);
  Line(f, {0, 0}, {s.length, 0}, s.half * 1.2f, f.style.core, 0.4f);
  Line(f, {0, 0}, {s.length, 0}, s.half * 0.5f, kWhite, 0.4f);
}

// Called after the body so that the flares cover its cut ends. `headScale` enlarges the far flare
// alone; the pulse of 12 percent either way is common to both.
void BeamEnds(const Frame& f, const Shaft& s, float headScale = 1) {
  const float pulse = 1 + 0.12f * std::sin(f.age * 40);
  Flare(f, {0, 0}, s.half * 0.75f * pulse, 6);
  Flare(f, {s.length, 0}, s.half * 0.7f * headScale * pulse);
}

/// A wave along the shaft: `amplitude` across, `waves` a unit of length, running outward at `speed`.
template <std::size_t N>
std::array<StrokePoint, N> Wave(const Shaft& s, float amplitude, float waves, float phase, float width, Color color) {
  std::array<StrokePoint, N> wave{};
  for (std::size_t i = 0; i < N; ++i) {
    // Needs `N` of at least 2, as the last point must fall exactly on the shaft's end.
    const float x = s.length * float(i) / float(N - 1);
    // The wave starts on the axis and opens to its full height over about four half widths: for
    // `half` 0.5, at x = 2.01. The 0.01 keeps the divisor above zero for a shaft of no width.
    const float taper = std::min(1.0f, x / (s.half * 4 + 0.01f));
    // The factor `waves` works in radians: at 1.6 the crests lie 2 pi / 1.6, about 3.9 units,
    // apart. A phase that grows by 30 a second carries them outward at 30 / 1.6 = 18.75 units a
    // second.
    wave[i] = {{x, amplitude * taper * std::sin(x * waves - phase)}, width, color};
  }
  return wave;
}

void DrawSpiralBeam(const Frame& f, const Shaft& s) {
  BeamBody(f, s, f.style.energy);
  constexpr std::size_t kSteps = 48;
  // Half a turn between the two ribbons makes them mirror each other and cross on the axis. Each
  // is stroked twice along the same wave, first wide and dark, then narrow and bright, to give it
  // a rim.
  for (const float offset : {0.0f, kPi}) {
    const auto back = Wave<kSteps>(s, s.half * 1.25f, 1.6f, f.age * 30 + offset, s.half * 0.5f, f.deep);
    const auto ribbon = Wave<kSteps>(s, s.half * 1.25f, 1.6f, f.age * 30 + offset, s.half * 0.32f, f.style.core);
    f.painter.Stroke(back, 0.4f);
    f.painter.Stroke(ribbon, 0.4f);
  }
  BeamEnds(f, s);
}

void Lightning(const Frame& f, int seed, float length, float side, float spread, float width) {
  constexpr int kKinks = 18;
  // The age counts in steps of 1/24 s, so a bolt holds its kinks for a moment instead of changing
  // with each frame: ages 0.50 and 0.53 both give 12. The factor keeps the seeds far apart;
  // otherwise one bolt would soon repeat the kinks of another.
  RandomGenerator dice(std::uint64_t(seed) * 7919 + std::uint64_t(f.age * 24));
  std::array<StrokePoint, kKinks + 1> bolt{};
  for (int i = 0; i <= kKinks; ++i) {
    const float x = length * float(i) / kKinks;
    bolt[std::size_t(i)] = {{x, side + dice.Range(-spread, spread)}, width, f.style.core};
  }
  // The rim copies the kinks already rolled. Rolling again would give a different path that no
  // longer lies under the bolt.
  std::array<StrokePoint, kKinks + 1> rim = bolt;
  for (StrokePoint& point : rim) point = {point.position, width * 2.6f, f.deep};
  f.painter.Stroke(rim);
  f.painter.Stroke(bolt);
}

void DrawCrackleBeam(const Frame& f, const Shaft& s) {
  BeamBody(f, s, f.style.energy);
  // `side + 2` gives the seeds 1 and 3, which differ from each other and from the 7 of the middle
  // bolt, so the three do not move alike.
  for (const int side : {-1, 1}) Lightning(f, side + 2, s.length, float(side) * s.half * 1.3f, s.half * 0.7f, 0.07f);
  Lightning(f, 7, s.length, 0, s.half * 0.35f, 0.05f);
  BeamEnds(f, s, 1.2f);
}

void DrawTideBeam(const Frame& f, const Shaft& s) {
  constexpr std::size_t kSteps = 40;
  // Only the halo is a plain line here; `BeamBody` has one width along its whole length and could
  // not show the swell.
  Line(f, {0, 0}, {s.length, 0}, s.half * 6, Faded(f.style.energy, 0.3f), 1);
  // The body swells and narrows in waves that roll outward.
  std::array<StrokePoint, kSteps> rim{}, body{}, core{};
  for (std::size_t i = 0; i < kSteps; ++i) {
    const float x = s.length * float(i) / float(kSteps - 1);
    // Runs from 0.65 to 1.35 and moves outward at 22 / 1.1 = 20 units a second. The three strokes
    // share it, so the rim keeps its proportion to the body where the beam narrows.
    const float swell = 1 + 0.35f * std::sin(x * 1.1f - f.age * 22);
    rim[i] = {{x, 0}, s.half * 2.6f * swell, f.deep};
    body[i] = {{x, 0}, s.half * 2.2f * swell, f.style.energy};
    core[i] = {{x, 0}, s.half * 1.0f * swell, f.style.core};
  }
  f.painter.Stroke(rim, 0.3f);
  f.painter.Stroke(body, 0.3f);
  f.painter.Stroke(core, 0.4f);
  // Bubbles that rise off it as it flows.
  for (int i = 0; i < 9; ++i) {
    // A bubble's life from 0 to 1, over in 1 / 1.7, about 0.6 s; the offset staggers the nine. It
    // has faded to nothing at 1, so its jump back to the start is not seen.
    const float run = std::fmod(f.age * 1.7f + float(i) * 0.37f, 1.0f);
    const float x = s.length * std::fmod(float(i) * 0.29f + 0.1f, 1.0f);
    const Vec2 at{x + run * 1.5f, (i % 2 ? 1.0f : -1.0f) * s.half * (1.1f + run * 1.6f)};
    f.painter.StrokeArc(at, s.half * 0.35f * (1 - run * 0.5f), 0.05f, Faded(f.style.core, 1 - run));
  }
  BeamEnds(f, s);
}

void DrawGearBeam(const Frame& f, const Shaft& s) {
  BeamBody(f, s, f.style.energy);
  // Rings that march out along the shaft, as from a machine that stamps them.
  constexpr float kSpacing = 1.6f;
  // Wrapping at the spacing makes the march seamless: as the shift falls back to 0, each ring
  // stands where the one before it was. At age 0.2 the shift is 2.8 - 1.6 = 1.2, and the rings
  // stand at 1.2, 2.8, 4.4 and so on.
  const float shift = std::fmod(f.age * 14, kSpacing);
  for (int ring = 0;; ++ring) {
    const float x = shift + float(ring) * kSpacing;
    // Written as a negated `<`, the test also ends the loop when the length is not a number; `x
    // >=` would then run on for ever.
    if (!(x < s.length - 0.3f)) break;
    StrokeEllipse<kRingSteps>(f.painter, {x, 0}, {s.half * 0.45f, s.half * 2.0f}, 0.13f, f.deep);
    StrokeEllipse<kRingSteps>(f.painter, {x, 0}, {s.half * 0.4f, s.half * 1.85f}, 0.08f, f.style.core);
  }
  // A dashed core, the look of pulses.
  const float firstDash = std::fmod(f.age * 30, 1.0f);
  for (int dash = 0;; ++dash) {
    const float x = firstDash + float(dash);
    // A dash is half a unit long, so this limit keeps its far end short of the shaft's end.
    if (!(x < s.length - 0.5f)) break;
    Line(f, {x, 0}, {x + 0.5f, 0}, s.half * 0.6f, kWhite, 0.2f);
  }
  BeamEnds(f, s);
}

void DrawSteelBeam(const Frame& f, const Shaft& s) {
  // A blade of light: broad at the hands, narrowing to a point.
  const float h = s.half * 1.2f;
  Line(f, {0, 0}, {s.length, 0}, s.half * 5, Faded(f.style.energy, 0.3f), 1);
  // The corners run round the outline in order. The rim reaches 0.3 beyond the blade at the point
  // and 0.2 at the back, so a dark edge is left when the blade is filled over it.
  const std::array<Vec2, 4> rim{{{-0.2f, h * 1.3f}, {s.length + 1.2f, 0}, {-0.2f, -h * 1.3f}, {-0.6f, 0}}};
  const std::array<Vec2, 4> blade{{{0, h}, {s.length + 0.9f, 0}, {0, -h}, {-0.4f, 0}}};
  // The bright facet covers the upper half alone, which makes the blade look lit from one side.
  const std::array<Vec2, 3> upper{{{0, h * 0.75f}, {s.length + 0.6f, 0}, {0, 0}}};
  f.painter.FillPolygon(rim, f.deep);
  f.painter.FillPolygon(blade, f.style.energy);
  f.painter.FillPolygon(upper, f.style.core);
  Line(f, {0, 0}, {s.length + 0.6f, 0}, 0.06f, kWhite, 0.1f);
  // A glint that runs along the edge.
  const float run = std::fmod(f.age * 2.2f, 1.0f);
  // The height falls as the glint runs out, following the narrowing blade: 0.7 of `h` at the
  // hands, 0.35 half way, 0 at the end.
  const Vec2 glint{s.length * run, h * 0.7f * (1 - run)};
  f.painter.Glow(glint, Vec2(0.8f), Faded(f.style.core, 0.9f));
  f.painter.FillPolygon(StarOutline(f.age * 300, 4, 0.7f, 0.12f, glint), kWhite);
  // The hands get a flare but the far end gets none, since it would hide the point.
  Flare(f, {0, 0}, s.half * 0.8f, 4);
}

void DrawVoidBeam(const Frame& f, const Shaft& s) {
  constexpr Color kDark = Color::Hex(0x16061F);
  Line(f, {0, 0}, {s.length, 0}, s.half * 6.5f, Faded(f.style.energy, 0.4f), 1);
  Line(f, {0, 0}, {s.length, 0}, s.half * 2.7f, f.deep, 0.3f);
  Line(f, {0, 0}, {s.length, 0}, s.half * 2.3f, f.style.energy, 0.3f);
  Line(f, {0, 0}, {s.length, 0}, s.half * 1.7f, f.style.core, 0.3f);
  // The dark heart goes on last, inside the bright core, which remains as a lining 0.3 of `half`
  // wide on either side.
  Line(f, {0, 0}, {s.length, 0}, s.half * 1.1f, kDark, 0.25f);
  // Motes that the dark heart swallows, drawn in from both edges.
  for (int i = 0; i < 14; ++i) {
    const float run = std::fmod(f.age * 2.5f + float(i) * 0.23f, 1.0f);
    const float x = s.length * std::fmod(float(i) * 0.137f + 0.05f, 1.0f);
    const float side = i % 2 ? 1.0f : -1.0f;
    // A mote starts unseen at 2.6 half widths and grows opaque as it nears the axis, so its
    // restart at the edge does not show.
    f.painter.FillCircle({x, side * s.half * 2.6f * (1 - run)}, 0.09f, Faded(f.style.core, run));
  }
  f.painter.Glow({s.length, 0}, Vec2(s.half * 3), Faded(f.style.energy, 0.9f));
  f.painter.FillCircle({s.length, 0}, s.half * 1.6f, f.style.core);
  f.painter.FillCircle({s.length, 0}, s.half * 1.2f, kDark);
  // A third of a circle that goes round the head at 500 degrees a second, about 1.4 turns.
  f.painter.StrokeArc({s.length, 0}, s.half * 1.9f, 0.1f, f.style.core, f.age * 500, f.age * 500 + 120);
  Flare(f, {0, 0}, s.half * 0.7f, 5);
}

void DrawSunBeam(const Frame& f, const Shaft& s) {
  // Rays that fan out from the shaft and turn slowly about it.
  constexpr float kSpacing = 2.2f;
  for (int fan = 0;; ++fan) {
    const float x = 1 + float(fan) * kSpacing;
    // Fans stand at 1, 3.2, 5.4 and so on; a shaft no longer than 1 has none.
    if (!(x < s.length)) break;
    for (int i = 0; i < 3; ++i) {
      // In degrees, hence the conversion below. The three rays of a fan are 120 apart, and the `x
      // * 40` term twists each fan 88 degrees on from the one before.
      const float angle = f.age * 160 + x * 40 + float(i) * 120;
      // Squeezing x to 0.4 turns the circle of the tips into a narrow ellipse, as if the rays went
      // round the shaft and were seen from the side.
      const Vec2 tip =
          Vec2(x, 0) + Vec2(0.4f * std::cos(angle * kPi / 180), std::sin(angle * kPi / 180)) * (s.half * 3);
      const std::array<StrokePoint, 2> ray{{{{x, 0}, s.half * 0.5f, f.style.core}, {tip, 0, Faded(f.style.energy, 0)}}};
      f.painter.Stroke(ray, 0.4f);
    }
  }
  // Drawn over the rays so that they seem to come out from behind it, with a body a fifth thicker
  // than the plain one.
  BeamBody(f, {s.length, s.half * 1.2f}, f.style.energy);
  Flare(f, {0, 0}, s.half * 0.9f, 12);
  Flare(f, {s.length, 0}, s.half * 0.85f, 12);
}

void DrawAstralBeam(const Frame& f, const Shaft& s) {
  BeamBody(f, s, f.style.energy);
  constexpr std::size_t kSteps = 40;
  const auto ribbon = Wave<kSteps>(s, s.half * 1.1f, 0.9f, f.age * 18, s.half * 0.28f, Faded(f.style.core, 0.8f));
  f.painter.Stroke(ribbon, 0.5f);
  // Stars that twinkle along it, each at its own beat.
  for (int i = 0; i < 16; ++i) {
    // The places are fixed fractions of the length, so the stars keep their order and spread out
    // as the beam grows.
    const float x = s.length * std::fmod(float(i) * 0.383f + 0.04f, 1.0f);
    const float twinkle = 0.5f + 0.5f * std::sin(f.age * 19 + float(i) * 2.1f);
    const Vec2 at{x, (std::fmod(float(i) * 0.61f, 1.0f) - 0.5f) * s.half * 3.4f};
    // The spikes range from 0.1 to 0.52. Even the shortest stays outside the notches at 0.07, so
    // the star never turns inside out.
    f.painter.FillPolygon(StarOutline(45, 4, 0.42f * twinkle + 0.1f, 0.07f, at), kWhite);
  }
  BeamEnds(f, s, 1.1f);
}

// The other families, drawn for a core of radius `size`.

void Tongue(const Frame& f, Vec2 from, float angle, float length, float width, float phase, Color color) {
  constexpr int kSteps = 6;
  std::array<StrokePoint, kSteps> tongue{};
  const Vec2 along = Direction(angle), across = Direction(angle + 90);
  for (int i = 0; i < kSteps; ++i) {
    const float t = float(i) / (kSteps - 1);
    // The factor `t` holds the root still and lets the sway grow to a quarter of the length at the
    // tip. Subtracting `t * 4` makes the tip lag behind, so the tongue bends as it swings.
    const float wave = std::sin(f.age * 30 + phase - t * 4) * 0.25f * t * length;
    // The width falls to 0.15 of its start at the tip, while the colour melts into the clear
    // energy colour.
    tongue[std::size_t(i)] = {from + along * (t * length) + across * wave, width * (1 - t * 0.85f),
                              Mix(color, Faded(f.style.energy, 0), t)};
  }
  f.painter.Stroke(tongue, 0.5f);
}

// The tongues come first, rooted at 0.8 of the radius, so that the ball painted over them hides
// their blunt ends. Their lengths swing between 0.5 and 1.3 radii, each out of step with its
// neighbours.
void DrawOrb(const Frame& f) {
  const float r = f.style.size;
  constexpr int kTongues = 12;
  f.painter.Glow({}, Vec2(r * 3.2f), Faded(f.style.energy, 0.8f));
  for (int i = 0; i < kTongues; ++i) {
    const float angle = float(i) * 360 / kTongues + f.age * 40;
    const float length = r * (0.9f + 0.4f * std::sin(f.age * 17 + float(i) * 1.9f));
    Tongue(f, Direction(angle) * r * 0.8f, angle, length, r * 0.55f, float(i), i % 2 ? f.style.energy : f.style.core);
  }
  f.painter.FillCircle({}, r * 1.08f, f.deep);
  f.painter.FillCircle({}, r, f.style.energy);
  // Cracks of brighter magma that wander over the surface as it turns.
  RandomGenerator dice(11);
  for (int i = 0; i < 6; ++i) {
    // The dice start from the same seed in each frame, so the six angles come out the same and the
    // age alone turns them. A seed that changed would make the cracks jump about.
    const float angle = dice.Range(0.0f, 360.0f) + f.age * 60;
    const Vec2 a = Direction(angle) * r * 0.85f;
    const Vec2 b = Direction(angle + 35) * r * 0.35f;
    const Vec2 c = Direction(angle + 80) * r * 0.75f;
    const std::array<StrokePoint, 3> crack{
        {{a, r * 0.06f, Faded(f.style.core, 0.7f)}, {b, r * 0.1f, f.style.core}, {c, 0, Faded(f.style.core, 0.5f)}}};
    f.painter.Stroke(crack, 0.3f);
  }
  f.painter.Glow({}, Vec2(r * 0.9f), Faded(kWhite, 0.8f));
  // Set off the centre and not turned with the age, so it reads as a steady gleam while the cracks
  // pass beneath.
  f.painter.FillCircle({r * 0.2f, r * 0.25f}, r * 0.3f, Faded(kWhite, 0.7f));
}

void DrawPrism(const Frame& f) {
  // A ring of light on the ground, seen from the side, with dust rising into the ray.
  const float r = f.style.size;
  const float pulse = 1 + 0.1f * std::sin(f.age * 25);
  f.painter.Glow({}, {r * 3.5f, r * 1.3f}, Faded(f.style.energy, 0.8f));
  StrokeEllipse<kRingSteps>(f.painter, {}, Vec2(r * 2.2f, r * 0.55f) * pulse, 0.16f, f.deep);
  StrokeEllipse<kRingSteps>(f.painter, {}, Vec2(r * 2.1f, r * 0.5f) * pulse, 0.1f, f.style.core);
  // Divided by the pulse where the outer rings are multiplied, so it shrinks as they swell: at a
  // pulse of 1.1 they reach 2.42 and 2.31 radii across and this one 1.18.
  StrokeEllipse<kRingSteps>(f.painter, {}, Vec2(r * 1.3f, r * 0.3f) / pulse, 0.08f, f.style.energy);
  for (int i = 0; i < 10; ++i) {
    const float run = std::fmod(f.age * 1.3f + float(i) * 0.1f, 1.0f);
    // The dust starts spread over 3.6 radii and closes in on the middle as it rises to 4 radii,
    // where it has faded out.
    const float x = (std::fmod(float(i) * 0.47f, 1.0f) - 0.5f) * r * 3.6f * (1 - run);
    f.painter.FillPolygon(StarOutline(f.age * 200, 4, 0.18f, 0.05f, {x, run * r * 4}), Faded(f.style.core, 1 - run));
  }
}

void DrawRay(const Frame& f) {
  // This ray has a length of its own and reads no `LineRenderer`, unlike the beams above.
  constexpr float kLength = 14;
  const float h = f.style.size;
  const float flicker = 1 + 0.2f * std::sin(f.age * 70);
  Line(f, {0, 0}, {kLength, 0}, h * 7 * flicker, Faded(f.style.energy, 0.3f), 1);
  Line(f, {0, 0}, {kLength, 0}, h * 2.4f, f.deep, 0.2f);
  Line(f, {0, 0}, {kLength, 0}, h * 2, f.style.energy, 0.2f);
  Line(f, {0, 0}, {kLength, 0}, h * 1.1f, kWhite, 0.2f);
  // Beads of light that race out along it.
  for (int i = 0; i < 5; ++i) {
    // Five beads a fifth of the way apart, 2.8 units, racing out at 14 * 3 = 42 units a second.
    // When one wraps to the start the spacing is unchanged.
    const float x = kLength * std::fmod(f.age * 3 + float(i) * 0.2f, 1.0f);
    f.painter.Glow({x, 0}, {h * 5, h * 2.5f}, Faded(f.style.core, 0.9f));
    f.painter.FillCircle({x, 0}, h * 1.4f, kWhite);
  }
  // Thin rings at the mouth, like a lens.
  for (int i = 0; i < 3; ++i) {
    // Farther out the rings get smaller: 4.2, 3.2 and 2.2 times `h` tall at x = 0.6, 1.3 and 2.
    StrokeEllipse<kRingSteps>(f.painter, {0.6f + float(i) * 0.7f, 0}, {h * 0.5f, h * (4.2f - float(i))}, 0.07f,
                              f.style.core);
  }
  Flare(f, {kLength, 0}, h * 1.6f, 10);
}

void DrawSeed(const Frame& f) {
  const float r = f.style.size;
  const float spin = f.age * 720;
  f.painter.Glow({}, Vec2(r * 3), Faded(f.style.energy, 0.8f));
  // Five leaves, 72 degrees apart, fill the circle evenly and make two turns a second. They all
  // start at the centre, where the three discs drawn last cover the join.
  for (int i = 0; i < 5; ++i) {
    const float angle = spin + float(i) * 72;
    const Vec2 tip = Direction(angle) * r * 2.1f, side = Direction(angle + 90) * r * 0.45f;
    const Vec2 mid = Direction(angle) * r * 1.0f;
    const std::array<Vec2, 4> leaf{{{}, mid + side, tip, mid - side}};
    // Keeps to one side of the leaf's midline, so that each leaf seems folded along it.
    const std::array<Vec2, 3> vein{{{}, mid + side * 0.4f, tip}};
    f.painter.FillPolygon(leaf, f.deep);
    f.painter.FillPolygon(std::array<Vec2, 4>{{{}, mid + side * 0.8f, tip * 0.93f, mid - side * 0.8f}}, f.style.energy);
    f.painter.FillPolygon(vein, Faded(f.style.core, 0.8f));
  }
  f.painter.FillCircle({}, r * 0.75f, f.deep);
  f.painter.FillCircle({}, r * 0.62f, f.style.core);
  f.painter.FillCircle({}, r * 0.3f, kWhite);
}

void DrawDart(const Frame& f) {
  const float r = f.style.size;
  const std::array<Vec2, 5> outline{
      {{r * 3, 0}, {r * 0.4f, r * 0.7f}, {-r * 1.6f, r * 0.25f}, {-r * 1.6f, -r * 0.25f}, {r * 0.4f, -r * 0.7f}}};
  // Shares three corners with the upper side of the outline, so it lies flush with that edge.
  const std::array<Vec2, 3> facet{{{r * 3, 0}, {r * 0.4f, r * 0.7f}, {-r * 1.6f, r * 0.25f}}};
  const std::array<StrokePoint, 3> wake{{{{-r, 0}, r * 1.2f, f.style.energy},
                                         {{-r * 3, 0}, r * 0.7f, Faded(f.style.energy, 0.6f)},
                                         {{-r * 6, 0}, 0, Faded(f.style.energy, 0)}}};
  f.painter.Glow({}, {r * 3.5f, r * 1.6f}, Faded(f.style.energy, 0.8f));
  f.painter.Stroke(wake, 0.5f);
  std::vector<Vec2> rim(outline.begin(), outline.end());
  // Scaling about the origin works as a rim because the origin lies inside the outline: the nose
  // moves from 3 to 3.45 radii, and the other corners outward in proportion.
  for (Vec2& point : rim) point *= 1.15f;
  f.painter.FillPolygon(rim, f.deep);
  f.painter.FillPolygon(outline, f.style.energy);
  f.painter.FillPolygon(facet, f.style.core);
  f.painter.FillPolygon(StarOutline(f.age * 500, 4, r * 1.1f, r * 0.2f, {r * 2.2f, 0}), kWhite);
}

void DrawStarBall(const Frame& f) {
  const float r = f.style.size;
  f.painter.Glow({}, Vec2(r * 3.4f), Faded(f.style.energy, 0.85f));
  for (int i = 0; i < 2; ++i) {
    // The two rings turn opposite ways at different speeds, the second from 60 degrees on, so they
    // keep crossing at new angles.
    const float tilt = f.age * (i ? -90.0f : 130.0f) + float(i) * 60;
    // A scope for each ring, so that its tilt does not add to the next ring's or turn the ball
    // drawn afterwards.
    Painter::Scope scope(f.painter);
    f.painter.Transform(Affine::Of({}, tilt));
    StrokeEllipse<kRingSteps>(f.painter, {}, {r * 1.9f, r * 0.55f}, r * 0.16f, f.deep);
    StrokeEllipse<kRingSteps>(f.painter, {}, {r * 1.85f, r * 0.5f}, r * 0.09f, f.style.core);
  }
  f.painter.FillCircle({}, r * 1.05f, f.deep);
  f.painter.FillCircle({}, r, f.style.energy);
  f.painter.FillPolygon(StarOutline(f.age * 90, 5, r * 0.95f, r * 0.42f), f.style.core);
  f.painter.FillCircle({}, r * 0.32f, kWhite);
}

void DrawSporeBall(const Frame& f) {
  const float r = f.style.size;
  f.painter.Glow({}, Vec2(r * 3), Faded(f.style.energy, 0.85f));
  // A puffball of lobes that breathe.
  for (int i = 0; i < 7; ++i) {
    const float angle = float(i) * 360 / 7 + f.age * 25;
    const float breath = 1 + 0.12f * std::sin(f.age * 9 + float(i) * 1.3f);
    f.painter.FillCircle(Direction(angle) * r * 0.55f, r * 0.6f * breath, f.deep);
  }
  // A second loop with the same angles and breath: all the dark lobes must be down before the
  // first coloured one, or the rim of one lobe would cut across its neighbour.
  for (int i = 0; i < 7; ++i) {
    const float angle = float(i) * 360 / 7 + f.age * 25;
    const float breath = 1 + 0.12f * std::sin(f.age * 9 + float(i) * 1.3f);
    f.painter.FillCircle(Direction(angle) * r * 0.5f, r * 0.5f * breath, f.style.energy);
  }
  f.painter.FillCircle({}, r * 0.65f, f.style.core);
  for (int i = 0; i < 8; ++i) {
    // Offsets of an eighth spread the eight spores evenly over the cycle. Each drifts from 1 to
    // 2.6 radii and shrinks to nothing before it starts again.
    const float run = std::fmod(f.age * 0.9f + float(i) * 0.125f, 1.0f);
    const Vec2 at = Direction(float(i) * 45 + 20) * r * (1 + run * 1.6f);
    f.painter.FillCircle(at, r * 0.12f * (1 - run), Faded(f.style.core, 1 - run));
  }
  f.painter.FillCircle({}, r * 0.28f, kWhite);
}

void DrawEmberBall(const Frame& f) {
  const float r = f.style.size;
  f.painter.Glow({}, Vec2(r * 3.6f), Faded(f.style.energy, 0.9f));
  for (int i = 0; i < 16; ++i) {
    const float angle = float(i) * 22.5f - f.age * 50;
    const float length = r * (0.8f + 0.5f * std::sin(f.age * 21 + float(i) * 2.3f));
    // Leaning 20 degrees off the outward direction makes the tongues trail like a whirl, as the
    // ball turns the other way.
    Tongue(f, Direction(angle) * r * 0.9f, angle + 20, length, r * 0.4f, float(i), f.style.core);
  }
  f.painter.FillCircle({}, r * 1.05f, f.deep);
  f.painter.FillCircle({}, r, f.style.energy);
  f.painter.FillCircle({}, r * 0.75f, f.style.core);
  Flare(f, {}, r * 0.4f, 10);
}

void DrawHalo(const Frame& f) {
  // A ring of light that turns behind a ball as it gathers, in broken arcs.
  const float r = f.style.size;
  const float pulse = 1 + 0.08f * std::sin(f.age * 14);
  f.painter.Glow({}, Vec2(r * 2.6f * pulse), Faded(f.style.energy, 0.5f));
  for (int i = 0; i < 4; ++i) {
    const float from = f.age * 200 + float(i) * 90;
    // Each arc covers 55 of its 90 degrees, leaving gaps of 35 that make the turning visible.
    f.painter.StrokeArc({}, r * 1.75f * pulse, r * 0.12f, Faded(f.style.core, 0.8f), from, from + 55);
  }
}

void DrawSlash(const Frame& f) {
  // A crescent cut through the body's height, with speed lines behind it.
  const float h = f.style.size;
  constexpr int kSteps = 13;
  std::array<StrokePoint, kSteps> arc{}, rim{};
  for (int i = 0; i < kSteps; ++i) {
    const float along = float(i) / (kSteps - 1);
    // An arc of 140 degrees with radius 1.4 `h`, its centre moved back by 0.9 `h`. The middle
    // bulges forward to 0.3 + 0.5 `h`, and the two ends lie behind it, about 1.3 `h` above and
    // below.
    const Vec2 at = Vec2(0.3f, 0) + Direction(Mix(-70.0f, 70.0f, along)) * h * 1.4f - Vec2(h * 0.9f, 0);
    // Zero at both ends and 1 in the middle, which tapers the constant stroke into a crescent with
    // sharp horns.
    const float bulge = std::sin(along * kPi);
    arc[std::size_t(i)] = {at, 0.45f * bulge, f.style.core};
    rim[std::size_t(i)] = {at, 0.7f * bulge, f.deep};
  }
  f.painter.Glow({0.3f, 0}, {h * 1.6f, h * 1.4f}, Faded(f.style.energy, 0.7f));
  f.painter.Stroke(rim, 0.3f);
  f.painter.Stroke(arc, 0.3f);
  for (int i = 0; i < 6; ++i) {
    const float y = (float(i) / 5 - 0.5f) * h * 1.8f;
    // Between 1.5 and 2.7 units; the term in `i` gives the six lines different lengths at any one
    // moment.
    const float length = 1.5f + std::fmod(float(i) * 0.7f + f.age * 8, 1.2f);
    const std::array<StrokePoint, 2> line{
        {{{-0.4f, y}, 0.1f, f.style.core}, {{-0.4f - length, y}, 0, Faded(f.style.energy, 0)}}};
    f.painter.Stroke(line, 0.4f);
  }
}

}  // namespace

// Starts the age from zero at each enabling, so an object that is shown again does not carry on
// from its last age.
void Power1Look::OnEnable() { shownAt_ = Time::Elapsed(); }

void Power1Look::Draw(Painter& painter) const {
  // Subtracted as doubles and narrowed afterwards, so that the age stays exact however long the
  // game has run.
  const auto age = float(Time::Elapsed() - shownAt_);
  const Frame f{painter, style, age, Deepened(style.energy, kRimShade, kRimOpacity)};
  using enum Power1Shape;
  // Relies on the order of `Power1Shape`: the beams must come before the other shapes, with
  // `AstralBeam` the last of them. A beam placed after it would fall through to the second switch
  // and not be drawn.
  if (style.shape <= AstralBeam) {
    const auto* line = Owner().Get<LineRenderer>();
    // A beam is measured from its line's second point, so without one there is nothing to draw.
    if (!line || line->points.size() < 2) return;
    // The beam thins as its line does, from the width that its template gave it.
    const float thinning = Clamp01(line->endWidth / (2 * style.size));
    // The lower limit keeps the shaft from having no length, or a negative one, as it leaves the
    // hands.
    const Shaft shaft{std::max(line->points[1].x, 0.05f), style.size * thinning};
    if (shaft.half <= 0.01f) return;
    switch (style.shape) {
      case SpiralBeam:
        return DrawSpiralBeam(f, shaft);
      case CrackleBeam:
        return DrawCrackleBeam(f, shaft);
      case TideBeam:
        return DrawTideBeam(f, shaft);
      case GearBeam:
        return DrawGearBeam(f, shaft);
      case SteelBeam:
        return DrawSteelBeam(f, shaft);
      case VoidBeam:
        return DrawVoidBeam(f, shaft);
      case SunBeam:
        return DrawSunBeam(f, shaft);
      // `AstralBeam` arrives here, as would any beam added before it without a case of its own.
      default:
        return DrawAstralBeam(f, shaft);
    }
  }
  switch (style.shape) {
    case Orb:
      return DrawOrb(f);
    case Prism:
      return DrawPrism(f);
    case Ray:
      return DrawRay(f);
    case Seed:
      return DrawSeed(f);
    case Dart:
      return DrawDart(f);
    case StarBall:
      return DrawStarBall(f);
    case SporeBall:
      return DrawSporeBall(f);
    case EmberBall:
      return DrawEmberBall(f);
    case Halo:
      return DrawHalo(f);
    case Slash:
      return DrawSlash(f);
    default:
      return;
  }
}

}  // namespace brawlora
