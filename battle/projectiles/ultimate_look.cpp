/*
 * Two looks are painted afresh on each Draw from the time since they were enabled, so the motion
 * needs almost no stored state. UltimateLook picks a routine by shape; the four rigid shapes are
 * drawn at about unit size and scaled by the style's radius, while the dragon also needs the trail
 * of positions that LateUpdate gathers. BeamLook reads the ends and width of its lines, so it
 * follows whatever lengthens or thins them. Painting order matters throughout: glows are additive,
 * and solid shapes go over darker, slightly larger copies that show as rims.
 */
#include "battle/projectiles/ultimate_look.h"

#include <array>

#include "battle/projectiles/energy_paint.h"
#include "engine/core/random.h"
#include "engine/draw/line.h"
#include "engine/draw/painter.h"
#include "engine/time/time.h"

namespace brawlora {
namespace {

/// The dragon's body follows its head over this many marks, one a tick.
constexpr std::size_t kDragonMarks = 26;

/// How dark the rim of a shape is, and how opaque.
constexpr float kRimShade = 0.55f, kRimOpacity = 0.9f;

// Strokes an arc of an ellipse. The angles are in degrees and are measured before the tilt, so 0
// to 180 is the upper half of the untilted shape whatever way it leans.
void Ellipse(Painter& painter, Vec2 center, Vec2 radii, float tilt, float width, Color color, float from = 0,
             float to = 360) {
  constexpr int kSteps = 28;
  // One point more than the steps, so that both ends are included and a full turn closes on
  // itself.
  std::array<StrokePoint, kSteps + 1> ring{};
  for (int i = 0; i <= kSteps; ++i) {
    const Vec2 around = Direction(Mix(from, to, float(i) / kSteps));
    const Vec2 flat{around.x * radii.x, around.y * radii.y};
    ring[std::size_t(i)] = {center + Rotated(flat, tilt), width, color};
  }
  painter.Stroke(ring, 0.4f);
}

/// A white heart in a halo of its colour, for a shape of radius 1.
void Heart(Painter& painter, const UltimateStyle& style, float age, float size) {
  // Only the rim and the body pulse, between 0.92 and 1.08. The core still fits at the smallest:
  // its edge reaches 0.68 + 0.11 = 0.79 from the middle, and the body shrinks no further than
  // 0.83.
  const float flicker = 1 + 0.08f * std::sin(age * 41);
  painter.SetBlend(Blend::Additive);
  painter.Glow({}, Vec2(2.3f * size), Faded(style.energy, 0.9f));
  painter.SetBlend(Blend::Normal);
  painter.FillCircle({}, 1.0f * size * flicker, Deepened(style.energy, kRimShade, kRimOpacity));
  painter.FillCircle({}, 0.9f * size * flicker, style.energy);
  painter.FillCircle({0.08f * size, 0.08f * size}, 0.68f * size, style.core);
  painter.Glow({0.12f * size, 0.12f * size}, Vec2(0.8f * size), kWhite);
  // Each brighter disc is smaller and sits farther up and to the right, which makes the flat
  // circles read as a ball lit from that side.
  painter.FillCircle({0.18f * size, 0.2f * size}, 0.3f * size, kWhite);
}

// The flares are painted before the heart, so that it covers their middles and just the points
// stand out round it.
void DrawBall(Painter& painter, const UltimateStyle& style, float age) {
  constexpr int kFlares = 9;
  // The corona: long flares that turn one way, short ones the other.
  painter.FillPolygon(StarOutline(age * 70, kFlares, 1.75f + 0.1f * std::sin(age * 13), 1.05f),
                      Faded(style.energy, 0.55f));
  painter.FillPolygon(StarOutline(-age * 110 + 20, kFlares, 1.45f, 1.0f), Faded(style.core, 0.65f));
  Heart(painter, style, age, 1);
  // Rings of light that wind about it on tilted paths.
  for (int i = 0; i < 3; ++i) {
    // Each ring leans at its own rate, 90, 125 or 160 degrees a second, so the three do not stay
    // in a fixed pattern. The arc covers 200 degrees and runs round at 500 a second.
    const float tilt = age * (90 + 35 * float(i)) + float(i) * 60;
    const float from = age * 500 + float(i) * 120;
    Ellipse(painter, {}, {1.35f, 0.42f}, tilt, 0.09f, Faded(style.core, 0.95f), from, from + 200);
  }
  // Motes that it draws in.
  for (int i = 0; i < 8; ++i) {
    // Phase runs from 0 to 1 in 0.625 s, with the eight motes an eighth apart. A mote starts at
    // distance 2.6 fully transparent, so its jump back from the rim to the outside goes unseen.
    const float phase = std::fmod(age * 1.6f + float(i) * 0.125f, 1.0f);
    const Vec2 at = Direction(float(i) * 45 + age * 40) * Mix(2.6f, 1.0f, phase);
    painter.FillCircle(at, 0.11f * (1 - phase) + 0.03f, Faded(style.core, phase));
  }
}

void DrawOrb(Painter& painter, const UltimateStyle& style, float age) {
  painter.SetBlend(Blend::Additive);
  painter.Glow({}, Vec2(2.2f), Faded(style.energy, 0.8f));
  painter.SetBlend(Blend::Normal);
  // Both halves of the ring and the moons use this one tilt, which swings between -30 and -14;
  // separate values would break the ring where the halves meet.
  const float tilt = -22 + 8 * std::sin(age * 3);
  // The back of the ring, then the body, then the front.
  Ellipse(painter, {}, {1.7f, 0.45f}, tilt, 0.18f, Faded(style.energy, 0.8f), 0, 180);
  painter.FillCircle({}, 1.02f, Deepened(style.energy, kRimShade, kRimOpacity));
  painter.FillCircle({}, 0.94f, style.energy);
  // Bands that roll across it.
  for (int i = 0; i < 3; ++i) {
    // A band climbs from -0.8 to 0.8 and starts again, a third of the way apart from the next.
    const float y = std::fmod(age * 0.9f + float(i) / 3, 1.0f) * 1.6f - 0.8f;
    // Half the chord of a circle with radius 0.89, just inside the body: 0.89 at y = 0 and 0.4 at
    // y = 0.8. The lower bound of 0 guards the square root if the travel is ever widened.
    const float half = std::sqrt(std::max(0.0f, 0.8f - y * y));
    const std::array<StrokePoint, 2> band{
        {{{-half, y}, 0.16f, Faded(style.core, 0.55f)}, {{half, y}, 0.16f, Faded(style.core, 0.55f)}}};
    painter.Stroke(band, 0.5f);
  }
  painter.FillCircle({0.25f, 0.28f}, 0.38f, Faded(style.core, 0.9f));
  painter.FillCircle({0.32f, 0.36f}, 0.14f, kWhite);
  // The lower half comes after the body and the upper half before it, so that the ring seems to
  // pass round the orb.
  Ellipse(painter, {}, {1.7f, 0.45f}, tilt, 0.2f, style.core, 180, 360);
  // Two moons.
  for (int i = 0; i < 2; ++i) {
    const float angle = age * (150 + 60 * float(i)) + float(i) * 180;
    // The same radii and tilt as the ring keep the moons on it.
    const Vec2 at = Rotated(Vec2(std::cos(Radians(angle)) * 1.7f, std::sin(Radians(angle)) * 0.45f), tilt);
    painter.Glow(at, Vec2(0.35f), style.energy);
    painter.FillCircle(at, 0.14f, kWhite);
  }
}

// The blade lies along x with the origin beside the guard, so turning the object swings it about
// the hilt and not about its middle.
void DrawBlade(Painter& painter, const UltimateStyle& style, float age) {
  const float gleam = std::fmod(age * 0.8f, 1.0f);
  painter.SetBlend(Blend::Additive);
  painter.Glow({1.4f, 0}, {3.2f, 0.9f}, Faded(style.energy, 0.85f));
  painter.SetBlend(Blend::Normal);
  const std::array<Vec2, 5> blade{{{-0.2f, 0.34f}, {3.1f, 0.26f}, {3.9f, 0}, {3.1f, -0.26f}, {-0.2f, -0.34f}}};
  std::vector<Vec2> rim(blade.begin(), blade.end());
  // The rim is enlarged about a point near the blade's middle. The tip goes from 3.9 to 4.15 and
  // the base from -0.2 to -0.44; scaling about the origin would leave hardly any rim at the base.
  for (Vec2& point : rim) point = (point - Vec2(1.8f, 0)) * 1.12f + Vec2(1.8f, 0);
  painter.FillPolygon(rim, Deepened(style.energy, kRimShade, kRimOpacity));
  painter.FillPolygon(blade, style.energy);
  const std::array<Vec2, 4> edge{{{-0.1f, 0.12f}, {3.2f, 0.08f}, {3.7f, 0}, {-0.1f, -0.06f}}};
  painter.FillPolygon(edge, style.core);
  // A gleam that runs up the blade, and runes along its flat.
  const Vec2 glint{Mix(-0.1f, 3.7f, gleam), 0.03f};
  painter.Glow(glint, Vec2(0.5f), kWhite);
  painter.FillPolygon(StarOutline(age * 300, 4, 0.45f, 0.08f, glint), kWhite);
  for (int i = 0; i < 4; ++i) painter.FillCircle({0.5f + 0.75f * float(i), -0.16f}, 0.05f, Faded(style.core, 0.8f));
  // The guard and the grip.
  const std::array<Vec2, 4> guard{{{-0.25f, 0.7f}, {-0.05f, 0.7f}, {-0.05f, -0.7f}, {-0.25f, -0.7f}}};
  painter.FillPolygon(guard, Deepened(style.energy, kRimShade, kRimOpacity));
  painter.FillLimb({-0.25f, 0}, {-1.1f, 0}, 0.13f, 0.11f, Deepened(style.energy, kRimShade, kRimOpacity));
  painter.FillCircle({-1.15f, 0}, 0.14f, Deepened(style.energy, kRimShade, kRimOpacity));
  painter.FillCircle({-1.15f, 0}, 0.09f, style.core);
}

void DrawPillar(Painter& painter, const UltimateStyle& style, float age) {
  // It points along x. A column of fire behind, the spearhead in front.
  const float flicker = 1 + 0.1f * std::sin(age * 37);
  painter.SetBlend(Blend::Additive);
  painter.Glow({-2.5f, 0}, {4.5f, 1.4f}, Faded(style.energy, 0.8f));
  painter.SetBlend(Blend::Normal);
  for (int i = 0; i < 4; ++i) {
    constexpr int kSteps = 6;
    std::array<StrokePoint, kSteps> tongue{};
    for (int j = 0; j < kSteps; ++j) {
      const float along = float(j) / (kSteps - 1);
      // The wave is multiplied by the distance along the tongue, so the root stays fixed behind
      // the head and the tip lashes most. Subtracting that distance inside the sine makes the wave
      // run backwards to the tail.
      const float wave = std::sin(age * 30 + float(i) * 1.7f - along * 5) * 0.35f * along;
      tongue[std::size_t(j)] = {{-along * 6.5f * flicker, wave + (float(i) - 1.5f) * 0.25f * along},
                                1.3f * (1 - along * 0.8f),
                                Mix(i % 2 ? style.core : style.energy, Faded(style.energy, 0), along)};
    }
    painter.Stroke(tongue, 0.5f);
  }
  const std::array<Vec2, 5> head{{{2.4f, 0}, {0.2f, 0.85f}, {-0.5f, 0.4f}, {-0.5f, -0.4f}, {0.2f, -0.85f}}};
  std::vector<Vec2> rim(head.begin(), head.end());
  // The head surrounds the origin, so plain scaling is enough for a rim on all sides.
  for (Vec2& point : rim) point *= 1.15f;
  painter.FillPolygon(rim, Deepened(style.energy, kRimShade, kRimOpacity));
  painter.FillPolygon(head, style.energy);
  const std::array<Vec2, 3> shine{{{2.0f, 0}, {0.1f, 0.45f}, {0.1f, -0.3f}}};
  painter.FillPolygon(shine, style.core);
  painter.Glow({0.4f, 0}, Vec2(0.9f), kWhite);
  // Rings that it pushes up before it.
  for (int i = 0; i < 2; ++i) {
    // A ring starts at x = 0.5 and falls back to -3.5 three times a second, widening while its
    // line and colour fade to nothing, so the restart does not show.
    const float phase = std::fmod(age * 3 + float(i) * 0.5f, 1.0f);
    Ellipse(painter, {Mix(0.5f, -3.5f, phase), 0}, {0.3f, Mix(0.9f, 1.8f, phase)}, 0, 0.14f * (1 - phase),
            Faded(style.core, 1 - phase));
  }
}

}  // namespace

void UltimateLook::OnEnable() {
  // The path is cleared with the clock; otherwise an object shown again elsewhere would draw a
  // body stretching back to its former place.
  shownAt_ = Time::Elapsed();
  path_.clear();
}

void UltimateLook::LateUpdate() {
  if (style.shape != UltimateShape::Dragon) return;
  // The newest position goes in front, so index 0 is at the head and the last entry is the tail.
  // Once 26 marks are held, each new one pushes the oldest out.
  path_.push_front(Owner().WorldPosition());
  if (path_.size() > kDragonMarks) path_.pop_back();
}

void UltimateLook::Draw(Painter& painter) const {
  const auto age = float(Time::Elapsed() - shownAt_);
  if (style.shape == UltimateShape::Dragon) {
    // The body is drawn along the way it came, in the world; the head at the object.
    painter.Transform(Owner().WorldTransform().Inverse());
    // The body is in world units here, untouched by the object's scale, so the radius has to be
    // applied by hand to each size.
    const float r = style.radius;
    // Runs from the tail to mark 1, so nearer parts cover farther ones. Mark 0 is left to the
    // head, which also keeps path_[i - 1] valid; with three marks i takes the values 2 and 1, and
    // with none or one the loop does not run.
    for (std::size_t i = path_.size(); i-- > 1;) {
      const float along = float(i) / float(kDragonMarks);
      const float size = r * (0.8f - 0.55f * along);
      const Vec2 way = Normalized(path_[i - 1] - path_[i]);
      // The way turned a quarter left. Fins use the plus side and the belly light the minus side,
      // so both follow the body through its bends.
      const Vec2 across{-way.y, way.x};
      painter.SetBlend(Blend::Additive);
      painter.Glow(path_[i], Vec2(size * 2.6f), Faded(style.energy, 0.35f * (1 - along)));
      painter.SetBlend(Blend::Normal);
      // A ridge of fins along its back, then the scales, lit along the belly.
      if (i % 2 == 0) {
        const std::array<Vec2, 3> fin{{path_[i] + across * size * 0.6f - way * size * 0.5f,
                                       path_[i] + across * size * 1.9f - way * size * 1.2f,
                                       path_[i] + across * size * 0.6f + way * size * 0.5f}};
        painter.FillPolygon(fin, Faded(style.core, 0.85f * (1 - along)));
      }
      painter.FillCircle(path_[i], size * 1.14f,
                         Faded(Deepened(style.energy, kRimShade, kRimOpacity), 1 - along * 0.6f));
      painter.FillCircle(path_[i], size,
                         Faded(i % 2 ? style.energy : Mix(style.energy, style.core, 0.45f), 1 - along * 0.5f));
      painter.FillCircle(path_[i] - across * size * 0.35f, size * 0.4f, Faded(style.core, 0.75f * (1 - along)));
    }
    // The tail ends in a flame.
    if (path_.size() > 2) {
      const Vec2 end = path_.back(), before = path_[path_.size() - 2];
      // This points from the last mark but one to the last, away from the body, so the flame sits
      // beyond the tail.
      const Vec2 way = Normalized(end - before);
      painter.SetBlend(Blend::Additive);
      painter.Glow(end + way * r * 0.6f, Vec2(r * 1.3f), style.energy);
      painter.SetBlend(Blend::Normal);
    }
    // Transforms add up, so this cancels the inverse set above and returns to the object's own
    // space for the head.
    painter.Transform(Owner().WorldTransform());
    constexpr float kHeadSize = 1.05f;
    painter.Transform(Affine::Of({}, 0, Vec2(r * kHeadSize)));
    painter.SetBlend(Blend::Additive);
    painter.Glow({0.3f, 0}, Vec2(2.4f), Faded(style.energy, 0.9f));
    painter.SetBlend(Blend::Normal);
    // The half-opening of the mouth, between 0.06 and 0.30. The lips use it with opposite signs,
    // and the glow at the mouth widens with it.
    const float jaw = 0.18f + 0.12f * std::sin(age * 18);
    const std::array<Vec2, 6> head{
        {{2.1f, jaw}, {0.6f, 0.95f}, {-0.9f, 0.8f}, {-0.9f, -0.8f}, {0.6f, -0.7f}, {2.0f, -jaw}}};
    std::vector<Vec2> rim(head.begin(), head.end());
    for (Vec2& point : rim) point *= 1.14f;
    painter.FillPolygon(rim, Deepened(style.energy, kRimShade, kRimOpacity));
    painter.FillPolygon(head, style.energy);
    // Horns swept back, a mane of flame, an eye.
    for (const float side : {1.0f, -1.0f}) {
      const std::array<StrokePoint, 3> horn{{{{0.1f, 0.75f * side}, 0.35f, style.core},
                                             {{-1.0f, 1.4f * side}, 0.18f, style.core},
                                             {{-1.9f, 1.5f * side}, 0, Faded(style.core, 0.4f)}}};
      painter.Stroke(horn, 0.3f);
    }
    painter.FillCircle({0.7f, 0.35f}, 0.28f, kWhite);
    painter.FillCircle({0.78f, 0.35f}, 0.12f, Deepened(style.energy, kRimShade, kRimOpacity));
    painter.Glow({2.2f, 0}, Vec2(0.7f + jaw), style.core);
    // The dragon has applied its radius already, so it must not reach the common scaling below.
    return;
  }
  painter.Transform(Affine::Of({}, 0, Vec2(style.radius)));
  switch (style.shape) {
    case UltimateShape::Ball:
      return DrawBall(painter, style, age);
    case UltimateShape::Orb:
      return DrawOrb(painter, style, age);
    case UltimateShape::Blade:
      return DrawBlade(painter, style, age);
    case UltimateShape::Pillar:
      return DrawPillar(painter, style, age);
    // The dragon has returned before this point; the case is here so that the switch names every
    // shape it handles.
    case UltimateShape::Dragon:
      return;
  }
}

void BeamLook::OnEnable() { shownAt_ = Time::Elapsed(); }

void BeamLook::Draw(Painter& painter) const {
  const auto age = float(Time::Elapsed() - shownAt_);
  // Collects the ends of the lines that have a width, for the lightning at the end.
  std::vector<std::pair<Vec2, Vec2>> spans;
  for (const Ref<LineRenderer>& line : lines) {
    if (!line || line->points.size() < 2) continue;
    const float width = line->endWidth;
    // A beam that has thinned to zero or slightly below is no longer drawn and gets no lightning
    // either.
    if (width <= 0) continue;
    const Vec2 from = line->points[0], to = line->points[1];
    spans.emplace_back(from, to);
    const float length = Distance(from, to);
    // Without this a beam that has not begun to grow would divide by zero. Its span is already
    // stored, so the order of the spans does not change as it grows.
    if (length <= 0) continue;
    const Vec2 along = (to - from) / length;
    const Vec2 across{-along.y, along.x};
    constexpr int kSteps = 24;
    // A body whose edges ripple, under a glow, round a white core.
    std::array<StrokePoint, kSteps + 1> glow{}, body{}, core{};
    for (int i = 0; i <= kSteps; ++i) {
      const float t = float(i) / kSteps;
      // The ripple depends on the distance in units and not on the fraction, so it keeps its
      // spacing while the beam grows. It runs outwards at 40 / 1.3, about 31 units a second.
      const float ripple = 1 + 0.14f * std::sin(age * 40 - t * length * 1.3f);
      const Vec2 at = from + along * (t * length);
      // The beam opens from a point at the hand to full width over the first 0.8 units, however
      // long it is.
      const float swell = std::min(1.0f, t * length / 0.8f);
      glow[std::size_t(i)] = {at, width * 3.2f * ripple * swell, Faded(energy_, 0.6f)};
      body[std::size_t(i)] = {at, width * 1.7f * ripple * swell, energy_};
      core[std::size_t(i)] = {at, width * 0.8f * swell, core_};
    }
    painter.SetBlend(Blend::Additive);
    painter.Stroke(glow, 0.8f);
    painter.SetBlend(Blend::Normal);
    // The rim copies the finished body, ripple included, so that the two edges stay parallel.
    std::array<StrokePoint, kSteps + 1> rim = body;
    for (StrokePoint& point : rim)
      point = {point.position, point.width * 1.15f, Deepened(energy_, kRimShade, kRimOpacity)};
    painter.Stroke(rim, 0.3f);
    painter.Stroke(body, 0.4f);
    painter.Stroke(core, 0.5f);
    // Rings that run out along it.
    constexpr float kRingEvery = 2.2f;
    // The shift wraps after exactly one spacing, when each ring stands where the next one stood,
    // so the rings seem to flow without a jump.
    const float shift = std::fmod(age * 18, kRingEvery);
    for (int ring = 0;; ++ring) {
      const float d = shift + float(ring) * kRingEvery;
      // With length 10 and shift 1 there are rings at 1, 3.2, 5.4 and 7.6; the next, at 9.8, is
      // past 9.5. Written as a negation, the test also ends the loop if a value is not a number.
      if (!(d < length - 0.5f)) break;
      Ellipse(painter, from + along * d, {0.25f * width, width * 1.25f}, AngleOf(along), 0.12f * width,
              Faded(core_, 0.8f));
    }
    // The flare at the hand and the burst at the far end.
    painter.SetBlend(Blend::Additive);
    painter.Glow(from, Vec2(width * 1.6f), energy_);
    painter.Glow(to, Vec2(width * 2.6f), energy_);
    painter.SetBlend(Blend::Normal);
    painter.FillPolygon(StarOutline(age * 400, 5, width * 0.75f, width * 0.4f, from), core_);
    painter.FillPolygon(StarOutline(-age * 500, 7, width * 1.3f * (1 + 0.15f * std::sin(age * 50)), width * 0.65f, to),
                        Faded(core_, 0.95f));
    painter.FillCircle(to, width * 0.6f, kWhite);
  }
  if (!braided || spans.size() < 2) return;
  // Lightning that leaps between the two beams.
  RandomGenerator dice(std::uint64_t(age * 30) + 17);
  // The generator is seeded from the age in thirtieths of a second, so a set of bolts holds still
  // for that long and then changes: ages 1.00 and 1.02 draw the same ones, 1.04 others.
  const float length = Distance(spans[0].first, spans[0].second);
  for (int bolt = 0; bolt < 4; ++bolt) {
    // The same fraction is used on both beams, so a bolt crosses between matching places and keeps
    // off the very ends.
    const float t = dice.Range(0.1f, 0.95f);
    const Vec2 a = Mix(spans[0].first, spans[0].second, t), b = Mix(spans[1].first, spans[1].second, t);
    constexpr int kKinks = 4;
    std::array<StrokePoint, kKinks + 1> zigzag{};
    for (int i = 0; i <= kKinks; ++i) {
      const float s = float(i) / kKinks;
      // The first and last points get no offset, which keeps the bolt attached to both beams.
      const float off = i == 0 || i == kKinks ? 0 : dice.Range(-0.3f, 0.3f);
      zigzag[std::size_t(i)] = {Mix(a, b, s) + Vec2(off, 0), 0.09f, core_};
    }
    // Beams still shorter than one unit get no bolts, which would crowd together at the hand.
    if (length > 1) painter.Stroke(zigzag);
  }
}

}  // namespace brawlora
