/*
 * Implements the geometry and number conversions that are not inline. Rotation runs through
 * `Affine::Of` and `Direction`.
 */
#include "engine/core/math.h"

#include <limits>

namespace engine {

Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

float AngleOf(Vec2 v) { return Degrees(std::atan2(v.y, v.x)); }

Vec2 Rotated(Vec2 v, float degrees) { return Affine::Of({}, degrees).Vector(v); }

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference is -340, which becomes 20.
  const float turn = std::remainder(to - from, 360.0f);
  return turn == -180 ? 180 : turn;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
  const float distance = Distance(from, to);
  // The test for 0 keeps a negative `maxDistance`, which moves away from `to`, from dividing by
  // zero.
  return distance <= maxDistance || distance == 0 ? to : Mix(from, to, maxDistance / distance);
}

// Solves the damped spring exactly for the step, so long steps stay stable. The caller keeps
// `velocity` from one step to the next.
Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothTime, float delta) {
  constexpr float kShortestTime = 1e-4f;
  const float stiffness = 2 / std::max(smoothTime, kShortestTime);
  const float decay = std::exp(-stiffness * delta);
  const Vec2 gap = from - to;
  const Vec2 drift = (velocity + stiffness * gap) * delta;
  velocity = (velocity - stiffness * drift) * decay;
  const Vec2 remaining = (gap + drift) * decay;
  // A remaining gap that points the other way has passed the target, so it stops there.
  if (Dot(gap, remaining) >= 0) return to + remaining;
  velocity = {};
  return to;
}

int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // Casting a double beyond the range of int is undefined, hence the clamp; NaN would pass through
  // it and is caught first.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

// Rectangles that are apart give a `max` below `min`, which `IsEmpty` reports and `Overlaps`
// relies on.
Rect Rect::Intersection(const Rect& other) const {
  return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
          {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
  const Vec2 right = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
  return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // Absolute values add up the extent of both axes: a unit square turned by 45 degrees needs about
  // 1.41 each way.
  return Rect::Around(*this * rect.Center(), {std::abs(xAxis.x) * size.x + std::abs(yAxis.x) * size.y,
                                              std::abs(xAxis.y) * size.x + std::abs(yAxis.y) * size.y});
}

Affine Affine::Inverse() const {
  const float area = Cross(xAxis, yAxis);
  if (area == 0) return {Vec2(0), Vec2(0), Vec2(0)};
  Affine inverse{Vec2(yAxis.y, -xAxis.y) / area, Vec2(-yAxis.x, xAxis.x) / area};
  // Needs the inverted axes, so it comes after them.
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

}  // namespace engine
