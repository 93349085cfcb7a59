/*
 * Paints a flame as two nested meshes with bright edges, then adds flattened rings for a charge or
 * lightning for a boost. Create builds the object switched off, with an ember emitter beside the
 * drawable. Enabling it restarts the clock from which Draw works out the whole picture. The flame
 * and the embers hold the colour separately, so changes have to go through SetColor.
 */
#include "battle/fighters/effects/aura.h"

#include "battle/fighters/fighter_behaviour.h"
#include "engine/core/random.h"
#include "engine/draw/particles.h"
#include "engine/time/time.h"

namespace brawlora {
namespace {

/// By `TypeColorKI`.
constexpr std::array kKiColors{Color::Hex(0x2FB8FF), Color::Hex(0x3DEB7A), Color::Hex(0xFF8A24), Color::Hex(0xFF62BE),
                               Color::Hex(0xA862FF), Color::Hex(0xFF3F4E), Color::Hex(0xD4EEFF), Color::Hex(0xFFD23A)};

/// Half the width, and the height.
constexpr Vec2 kChargeSize{1.75f, 4.7f}, kBoostSize{1.3f, 3.7f};
constexpr float kFlareUpSeconds = 0.18f;
constexpr int kPointsPerSide = 44;
constexpr float kTongues = 5.5f, kTonguesPerSecond = 4.5f;

/// A point of the flame's edge in a box of unit size. `along` runs from the foot (0) to the tip (1).
Vec2 EdgeOfFlame(float along, float side, float phase) {
  // The inner power moves the widest point down to about 0.3 of the height, where `along` to the
  // power 0.58 is one half.
  const float width = std::pow(std::sin(kPi * std::pow(along, 0.58f)), 0.9f);
  // Tongues climb the edge: each rises slowly and is cut off sharply.
  const float wave = along * kTongues - phase + (side > 0 ? 0.45f : 0);
  // Only the fraction of the wave counts, and subtracting the phase makes the tongues climb as
  // time passes. The offset of 0.45 keeps the two sides from mirroring each other.
  const float rise = wave - std::floor(wave);
  // A `rise` of 0.4 gives 0.25, 0.8 gives 1 and 0.9 is back at 0.5. The sine brings tongues down
  // to nothing at the foot and the tip, where the sides meet.
  const float tongue = (rise < 0.8f ? std::pow(rise / 0.8f, 2.0f) : (1 - rise) / 0.2f) * std::sin(kPi * along);
  const float sway = 0.12f * along * along * std::sin(phase * 1.7f);
  return {side * (width * 0.86f + 0.26f * tongue) + sway, along * 0.97f + 0.085f * tongue - 0.02f};
}

}  // namespace

// An index outside the table throws `std::out_of_range`.
Color KiColor(TypeColorKI ki) { return kKiColors.at(ToIndex(ki)); }

GameObject& Aura::Create(GameObject& parent, Kind kind, Color ki) {
  GameObject& object = parent.AddChild("Aura");
  object.SetActive(false);
  Aura& aura = object.Add<Aura>(kind);
  aura.embers_ = object.Add<ParticleEmitter>(ParticleSettings{.rate = kind == Kind::Charge ? 46.0f : 20.0f,
                                                              .life = {0.35f, 0.7f},
                                                              .shape = EmitterShape::Box,
                                                              .extent = {1.4f, 0.1f},
                                                              .direction = 90,
                                                              .speed = {4, 8},
                                                              .size = {0.07f, 0.15f},
                                                              .stretch = 0.06f,
                                                              .fadeIn = 0.15f});
  aura.layer = aura.embers_->layer = FighterLayer::kAura;
  // Has to follow the assignment of `embers_`, which SetColor writes through.
  aura.SetColor(ki);
  return object;
}

void Aura::SetColor(Color ki) {
  ki_ = ki;
  embers_->settings.colors = {ki, Mix(ki, kWhite, 0.7f)};
}

void Aura::OnEnable() { shownAt_ = Time::Elapsed(); }

void Aura::Draw(Painter& painter) const {
  const auto age = float(Time::Elapsed() - shownAt_);
  const float flare = Mix(0.45f, 1.0f, Eased(Ease::OutBack, age / kFlareUpSeconds));
  const Vec2 size = (kind_ == Kind::Charge ? kChargeSize : kBoostSize) * flare;
  const float phase = age * kTonguesPerSecond;

  painter.Glow({0, size.y * 0.38f}, {size.x * 1.8f, size.y * 0.72f}, ki_.WithAlpha(0.4f));
  DrawFlame(painter, size, phase, ki_);
  // What follows brightens the picture beneath it. The inner flame runs 1.3 times as fast and
  // starts half a phase ahead, so its tongues don't line up with the outer ones.
  painter.SetBlend(Blend::Additive);
  DrawFlame(painter, size * 0.76f, phase * 1.3f + 0.5f, Mix(ki_, kWhite, 0.6f).WithAlpha(0.55f));
  if (kind_ == Kind::Charge) {
    DrawRings(painter, age);
  } else {
    DrawLightning(painter, age);
  }
}

void Aura::DrawFlame(Painter& painter, Vec2 size, float phase, Color rim) const {
  // Clear in the middle, so that the fighter stands out against it.
  std::vector<Vertex> fan{{{0, size.y * 0.33f}, rim.WithAlpha(0)}};
  std::vector<StrokePoint> edge;
  std::vector<int> triangles;
  // Runs from the left foot over the tip, at 0, and down to the right foot: 89 edge points, plus
  // the centre that is already in the fan.
  for (int i = -kPointsPerSide; i <= kPointsPerSide; ++i) {
    const float along = 1 - float(std::abs(i)) / kPointsPerSide;
    // At exactly 1 the sine in EdgeOfFlame could round to just below zero, and its fractional
    // power would then be NaN.
    const Vec2 point = EdgeOfFlame(std::min(along, 0.999f), i < 0 ? -1 : 1, phase) * size;
    const float alpha = rim.a * Clamp01(0.15f + along * 5);
    // The first edge point has no neighbour yet. After that, each triangle joins the centre, the
    // last point and the one about to be added, starting with 0, 1, 2.
    if (fan.size() > 1) triangles.insert(triangles.end(), {0, int(fan.size()) - 1, int(fan.size())});
    fan.push_back({point, rim.WithAlpha(alpha * 0.7f)});
    edge.push_back({point, 0.07f, Mix(rim, kWhite, 0.55f).WithAlpha(alpha)});
  }
  painter.FillMesh(fan, triangles);
  painter.Stroke(edge);
}

void Aura::DrawRings(Painter& painter, float age) const {
  constexpr float kRingsPerSecond = 1.8f, kReach = 2.8f, kFlatness = 0.16f;
  const Painter::Scope scope(painter);
  painter.Transform(Affine::Of({}, 0, {1, kFlatness}));
  for (const float lag : {0.0f, 0.5f}) {
    // Two rings run half a cycle apart: at an age of 0.5 they stand at 0.9 and 0.4. Each is
    // transparent when it wraps round, which hides the jump back.
    const float spread = std::fmod(age * kRingsPerSecond + lag, 1.0f);
    painter.StrokeArc({}, Mix(0.8f, kReach, spread), 0.22f, ki_.WithAlpha(1 - spread));
  }
}

void Aura::DrawLightning(Painter& painter, float age) const {
  constexpr float kBoltsPerSecond = 14;
  constexpr int kBolts = 2, kBends = 6;
  // The seed changes 14 times a second, so a bolt keeps its form for about 0.07 seconds. It
  // depends on age alone, so every showing plays the same sequence.
  RandomGenerator dice(std::uint64_t(age * kBoltsPerSecond));
  for (int bolt = 0; bolt < kBolts; ++bolt) {
    Vec2 point{dice.Range(0.5f, 1.1f) * (bolt == 0 ? -1.0f : 1.0f), dice.Range(0.2f, 2.0f)};
    std::vector<StrokePoint> line;
    for (int bend = 0; bend <= kBends; ++bend) {
      // The width grows from 0.015 at the ends to 0.075 at the middle bend.
      line.push_back({point, 0.015f + 0.06f * std::sin(kPi * float(bend) / kBends), Mix(ki_, kWhite, 0.8f)});
      point += Vec2(dice.Range(-0.25f, 0.25f), dice.Range(0.08f, 0.3f));
    }
    painter.Stroke(line);
  }
}

}  // namespace brawlora
