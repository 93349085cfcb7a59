// Plain shapes. Devices do not smooth the edges of triangles, so each shape gets a rim, one pixel wide, that fades out.
#include <array>
#include <utility>

#include "engine/draw/painter.h"
#include "engine/draw/render/renderer.h"

namespace engine {
namespace {

constexpr float kHalfPixel = 0.5f;
/// How far along a limb it is thickest, and how many straight pieces make each of its sides.
constexpr float kBulgeAt = 0.35f;
constexpr int kLimbSideSteps = 5;

/// Enough that no chord strays visibly from the arc.
int StepsForArc(float radiusInPixels, float radians) {
  constexpr int kMostSteps = 160;
  return std::clamp(TruncateToInt(std::abs(radians) * std::sqrt(std::abs(radiusInPixels))) + 1, 3, kMostSteps);
}

Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }
Vec2 UnitAt(float radians) { return {std::cos(radians), std::sin(radians)}; }
/// Turns `v` by the angle of the unit vector `turn`.
Vec2 Turned(Vec2 v, Vec2 turn) { return v * turn.x + LeftOf(v) * turn.y; }

/// The step from a corner that moves both of its sides by one unit, given their normals. Sharp corners fall short.
Vec2 Mitre(Vec2 before, Vec2 after) {
  constexpr float kLeastSquare = 0.25f;
  if (before == Vec2(0) || after == Vec2(0)) return before + after;
  const Vec2 mean = (before + after) / 2.0f;
  return mean / std::max(Dot(mean, mean), kLeastSquare);
}

/// A stroke's cross-section from its middle outward: the end of its solid core, a bend in its fading, and its edge.
struct Profile {
  static constexpr int kRings = 3;
  std::array<float, kRings> distance;
  std::array<float, kRings> opacity;

  Profile(float widthInPixels, float softness) {
    const float half = std::max(widthInPixels, 1.0f) / 2;
    const float core = std::max(half * (1 - softness) - kHalfPixel, 0.0f);
    const float edge = half + kHalfPixel;
    // A line thinner than a pixel is drawn fainter instead.
    const float solid = Clamp01(widthInPixels);
    distance = {core, (core + edge) / 2, edge};
    opacity = {solid, solid * (softness > 0 ? 0.3f : 0.5f), 0};
  }
};

}  // namespace

void Painter::FillRect(const Rect& rect, Color color) { FillGradient(rect, color, color); }

void Painter::FillGradient(const Rect& rect, Color top, Color bottom) {
  if (rect.IsEmpty() || Rehearses() || !IsVisible(rect)) return;
  const Vec2 pixels = rect.Size() * AxisScales();
  if (IsUpright() && std::min(pixels.x, pixels.y) >= 1) {
    // Upright edges need no rim, and neighbours then meet without a seam.
    Quad(nullptr, rect, {}, Paint(top), Paint(bottom));
    return;
  }
  const Affine& toScreen = state_.toScreen;
  path_ = {toScreen * Vec2(rect.min.x, rect.max.y), toScreen * rect.max, toScreen * Vec2(rect.max.x, rect.min.y),
           toScreen * rect.min};
  FillPath(top, bottom);
}

void Painter::FillPolygon(std::span<const Vec2> outline, Color color) {
  path_.clear();
  for (const Vec2 point : outline) path_.push_back(state_.toScreen * point);
  FillPath(color, color);
}

void Painter::FillCircle(Vec2 center, float radius, Color color) {
  if (radius <= 0 || !IsVisible({center - radius, center + radius})) return;
  path_.clear();
  AddArcToPath(center, radius, 0, 2 * kPi);
  path_.pop_back();
  FillPath(color, color);
}

void Painter::FillLimb(Vec2 from, Vec2 to, float fromRadius, float toRadius, Color color, float bulge) {
  fromRadius = std::max(fromRadius, 0.0f);
  toRadius = std::max(toRadius, 0.0f);
  const float thickest = std::max(fromRadius, toRadius);
  if (Distance(from, to) <= std::abs(fromRadius - toRadius)) {
    FillCircle(fromRadius > toRadius ? from : to, thickest, color);
    return;
  }
  const Vec2 left = LeftOf(Normalized(to - from));
  const float controlRadius = bulge == 1 ? Mix(fromRadius, toRadius, kBulgeAt) : thickest * bulge;
  const auto addSide = [&](Vec2 start, Vec2 control, Vec2 end) {
    for (int step = 1; bulge != 1 && step < kLimbSideSteps; ++step) {
      const float t = float(step) / kLimbSideSteps;
      path_.push_back(state_.toScreen * Mix(Mix(start, control, t), Mix(control, end, t), t));
    }
  };
  const Vec2 swell = Mix(from, to, kBulgeAt);
  const float leftAngle = std::atan2(left.y, left.x);
  path_.clear();
  AddArcToPath(from, fromRadius, leftAngle, kPi);
  addSide(from - left * fromRadius, swell - left * controlRadius, to - left * toRadius);
  AddArcToPath(to, toRadius, leftAngle + kPi, kPi);
  addSide(to + left * toRadius, swell + left * controlRadius, from + left * fromRadius);
  FillPath(color, color);
}

void Painter::AddArcToPath(Vec2 center, float radius, float fromRadians, float sweepRadians) {
  const int steps = StepsForArc(radius * PixelsPerUnit(), sweepRadians);
  const Vec2 turn = UnitAt(sweepRadians / float(steps));
  Vec2 spoke = UnitAt(fromRadians) * radius;
  for (int i = 0; i <= steps; ++i, spoke = Turned(spoke, turn)) path_.push_back(state_.toScreen * (center + spoke));
}

void Painter::FillPath(Color firstHalf, Color secondHalf) {
  const int count = int(path_.size());
  const Pixel first = Paint(firstHalf);
  const Pixel second = Paint(secondHalf);
  if (count < 3 || (first == 0 && second == 0) || Rehearses()) return;

  Vec2 sum{};
  float area = 0;
  for (Vec2 previous = path_.back(); const Vec2 point : path_) {
    sum += point;
    area += Cross(std::exchange(previous, point) - path_[0], point - path_[0]);
  }
  if (area == 0) return;
  const float outward = area > 0 ? -kHalfPixel : kHalfPixel;

  renderer_.BeginShape(nullptr, state_.clip);
  const int middle = 2 * count;
  Vec2 before = LeftOf(Normalized(path_[0] - path_.back()));
  for (int i = 0; i < count; ++i) {
    const int next = i + 1 < count ? i + 1 : 0;
    const Vec2 after = LeftOf(Normalized(path_[next] - path_[i]));
    const Vec2 rim = Mitre(std::exchange(before, after), after) * outward;
    renderer_.AddVertex(path_[i] - rim, 2 * i < count ? first : second);
    renderer_.AddVertex(path_[i] + rim, 0);
    renderer_.AddTriangle(middle, 2 * i, 2 * next);
    renderer_.AddQuad(2 * i, 2 * i + 1, 2 * next + 1, 2 * next);
  }
  renderer_.AddVertex(sum / float(count), first == second ? first : Paint(Mix(firstHalf, secondHalf, 0.5f)));
}

void Painter::Stroke(std::span<const StrokePoint> points, float softness) { Ribbon(points, Clamp01(softness), true); }

void Painter::StrokeArc(Vec2 center, float radius, float width, Color color, float fromDegrees, float toDegrees) {
  if (fromDegrees == toDegrees || !IsVisible(Rect{center, center}.Grown(radius + width))) return;
  const int steps = StepsForArc((radius + width / 2) * PixelsPerUnit(), Radians(toDegrees - fromDegrees));
  std::vector<StrokePoint> points;
  points.reserve(steps + 1);
  for (int i = 0; i <= steps; ++i) {
    points.push_back({center + Direction(Mix(fromDegrees, toDegrees, float(i) / float(steps))) * radius, width, color});
  }
  Ribbon(points, 0, false);
}

void Painter::Ribbon(std::span<const StrokePoint> points, float softness, bool roundEnds) {
  const Affine& toScreen = state_.toScreen;
  const float area = std::abs(Cross(toScreen.xAxis, toScreen.yAxis));
  if (points.size() < 2 || area == 0 || Rehearses()) return;
  const auto normalAfter = [&](std::size_t i) {
    return LeftOf(Normalized(points[i + 1].position - points[i].position));
  };

  // Each cross-section runs from the left edge through the middle to the right one, and is joined to the one before.
  // A round end is made of cross-sections that fold shut like a fan.
  constexpr int kSectionSize = 2 * Profile::kRings + 1;
  int sections = 0;
  // Neighbouring sections, and all those of a round end, mostly share their colour and fading: their paints are worked
  // out once.
  Color paintedColor;
  std::array<float, Profile::kRings> paintedOpacity{};
  std::array<Pixel, Profile::kRings> paints{};
  const auto addSection = [&](const StrokePoint& point, Vec2 left, Vec2 right) {
    const float pixelsPerUnit = std::sqrt(area);
    const Profile profile(point.width * pixelsPerUnit, softness);
    if (sections == 0 || !(point.color == paintedColor) || profile.opacity != paintedOpacity) {
      for (int ring = 0; ring < Profile::kRings; ++ring) {
        paints[ring] = Paint(point.color.WithAlpha(point.color.a * profile.opacity[ring]));
      }
      paintedColor = point.color;
      paintedOpacity = profile.opacity;
    }
    for (int i = -Profile::kRings; i <= Profile::kRings; ++i) {
      const int ring = std::max(std::abs(i) - 1, 0);
      const Vec2 offset = i == 0 ? Vec2() : (i < 0 ? left : right) * (profile.distance[ring] / pixelsPerUnit);
      renderer_.AddVertex(toScreen * (point.position + offset), paints[ring]);
    }
    for (int i = sections * kSectionSize; sections > 0 && i < (sections + 1) * kSectionSize - 1; ++i) {
      renderer_.AddQuad(i - kSectionSize, i - kSectionSize + 1, i + 1, i);
    }
    ++sections;
  };
  // `outward` is -1 at the start and 1 at the end.
  const auto addEnd = [&](const StrokePoint& point, Vec2 left, float outward) {
    const int steps = StepsForArc(point.width / 2 * std::sqrt(area), kPi / 2);
    for (int i = 1; i <= steps; ++i) {
      const Vec2 fold = UnitAt(kPi / 2 * float(outward > 0 ? i : steps + 1 - i) / float(steps));
      const Vec2 ahead = -LeftOf(left) * (fold.y * outward);
      addSection(point, ahead + left * fold.x, ahead - left * fold.x);
    }
  };

  renderer_.BeginShape(nullptr, state_.clip);
  const std::size_t last = points.size() - 1;
  const bool closed = !roundEnds && Distance(points[0].position, points[last].position) * std::sqrt(area) < 0.01f;
  Vec2 before = closed ? normalAfter(last - 1) : Vec2();
  for (std::size_t i = 0; i <= last; ++i) {
    const Vec2 after = i < last ? normalAfter(i) : closed ? normalAfter(0) : Vec2();
    const Vec2 left = Mitre(before, after);
    if (left == Vec2(0)) continue;
    if (roundEnds && sections == 0) addEnd(points[i], left, -1);
    addSection(points[i], left, -left);
    if (roundEnds && i == last) addEnd(points[i], left, 1);
    if (after != Vec2(0)) before = after;
  }
}

}  // namespace engine
