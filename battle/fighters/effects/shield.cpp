/*
 * Paints a curved shield from a filled fan, a honeycomb and two strokes along its front edge. Two
 * clocks drive it: enabling starts the quick raise, and Ripple starts a flare that squashes and
 * brightens the whole for a quarter of a second.
 */
#include "battle/fighters/effects/shield.h"

#include <array>
#include <vector>

#include "engine/draw/painter.h"
#include "engine/time/ease.h"
#include "engine/time/time.h"

namespace brawlora {
namespace {

/// The front of a sphere: its radii, and the degrees of it that are seen to either side of straight ahead.
constexpr Vec2 kRadii{1.5f, 1.8f};
constexpr float kOpening = 72;
constexpr float kRaiseSeconds = 0.12f, kRippleSeconds = 0.25f;
constexpr float kCellRadius = 0.2f;
constexpr int kRimPoints = 28;

}  // namespace

void Shield::OnEnable() { shownAt_ = Time::Elapsed(); }

void Shield::Ripple() { struckAt_ = Time::Elapsed(); }

void Shield::Draw(Painter& painter) const {
  const auto age = float(Time::Elapsed() - shownAt_);
  // Falls from 1 at the blow to 0 after 0.25 seconds; another blow meanwhile starts it again at 1.
  const float flare = 1 - Clamp01(float(Time::Elapsed() - struckAt_) / kRippleSeconds);
  const float raised = Mix(0.6f, 1.0f, Eased(Ease::OutBack, age / kRaiseSeconds));
  // A flare narrows the shield by up to a tenth and heightens it by 8 percent. Everything painted
  // below goes through this transform.
  painter.Transform(Affine::Of({}, 0, Vec2(1 - 0.1f * flare, 1 + 0.08f * flare) * raised));
  painter.Glow({kRadii.x * 0.75f, 0}, {1, kRadii.y * 1.2f}, ki_.WithAlpha(0.35f + 0.45f * flare));

  std::vector<Vertex> fan{{{kRadii.x * 0.2f, 0}, ki_.WithAlpha(0)}};
  std::vector<int> triangles;
  std::vector<StrokePoint> band, core;
  for (int i = 0; i <= kRimPoints; ++i) {
    const float along = float(i) / kRimPoints;
    const float strength = std::sin(kPi * along);
    const Vec2 point = Direction(Mix(-kOpening, kOpening, along)) * kRadii;
    // The centre is vertex 0, so rim point `i` is vertex `i + 1`, and each triangle joins it to
    // the point before.
    if (i > 0) triangles.insert(triangles.end(), {0, i, i + 1});
    // The sine at the last point can round to just below zero, where a root would give NaN.
    fan.push_back({point, ki_.WithAlpha(0.65f * std::sqrt(std::abs(strength)))});
    band.push_back({point, 0.02f + 0.24f * strength, ki_});
    core.push_back({point, 0.01f + (0.1f + 0.14f * flare) * strength, kWhite});
  }
  painter.FillMesh(fan, triangles);
  DrawCells(painter, age, flare);
  painter.Stroke(band, 0.5f);
  painter.Stroke(core);
}

void Shield::DrawCells(Painter& painter, float age, float flare) const {
  constexpr int kColumns = 4, kRowsEachWay = 4;
  for (int column = 0; column < kColumns; ++column) {
    for (int row = -kRowsEachWay; row <= kRowsEachWay; ++row) {
      const Vec2 center{0.42f + float(column) * kCellRadius * 1.5f,
                        (float(row) + (column % 2 ? 0.5f : 0)) * kCellRadius * std::numbers::sqrt3_v<float>};
      // 1 is the rim itself. The cell at column 0, row 0 has 0.28 and is skipped; column 2, row 0
      // has 0.68 and is drawn.
      const float depth = Length(center / kRadii);
      if (depth > 0.9f || depth < 0.45f) continue;
      const float shimmer = 0.5f + 0.5f * std::sin(age * 7 + center.y * 3);
      const Color line = Mix(ki_, kWhite, 0.65f).WithAlpha(Clamp01((depth - 0.4f) * (1 + shimmer) + flare * 0.5f));
      // The seventh corner repeats the first to close the cell.
      std::array<StrokePoint, 7> cell;
      for (std::size_t i = 0; i < cell.size(); ++i) {
        cell[i] = {center + Direction(60 * float(i)) * (kCellRadius * 0.88f), 0.028f, line};
      }
      painter.Stroke(cell);
    }
  }
}

}  // namespace brawlora
