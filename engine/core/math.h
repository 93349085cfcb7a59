// Plane geometry and the handful of numeric helpers that everything shares. In the world and on the canvas alike, y
// points up and angles are degrees, counter-clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <numbers>

namespace engine {

using Vec2 = glm::vec2;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float Radians(float degrees) { return degrees * kPi / 180; }
constexpr float Degrees(float radians) { return radians * 180 / kPi; }

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Interpolates with `t` as given, so that eases may overshoot.
template <class T>
constexpr T Mix(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// Interpolates with `t` held within 0 and 1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return Mix(from, to, Clamp01(t));
}

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }

/// The unit vector along `v`, or zero when `v` has no direction.
inline Vec2 Normalized(Vec2 v) {
  constexpr float kNoDirection = 1e-5f;
  const float length = Length(v);
  return length > kNoDirection ? v / length : Vec2(0);
}
/// The unit vector at an angle from the x axis, and back.
Vec2 Direction(float degrees);
float AngleOf(Vec2 v);
Vec2 Rotated(Vec2 v, float degrees);
/// The shortest signed turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance);
/// One step of a critically damped follow that arrives in about `smoothTime` and never overshoots.
Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothTime, float delta);

/// Rounds halves to the even neighbour and saturates at the 32-bit limits. NaN gives 0.
int RoundToInt(double value);
/// Drops the fraction and saturates at the 32-bit limits. NaN gives 0.
int TruncateToInt(double value);

struct Rect {
  Vec2 min{};
  Vec2 max{};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  Rect Grown(float by) const { return {min - by, max + by}; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersection(const Rect& other) const;
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
};

/// A 2D affine transform, given by where it takes the two axes and the origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{};

  /// Scales, then rotates, then moves.
  static Affine Of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});
  Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 operator*(Vec2 point) const { return Vector(point) + origin; }
  Affine operator*(const Affine& inner) const {
    return {Vector(inner.xAxis), Vector(inner.yAxis), *this * inner.origin};
  }
  /// The bounding box of the transformed rectangle.
  Rect Bounds(const Rect& rect) const;
  /// A transform that flattens the plane has no inverse; the result then takes every point to zero.
  Affine Inverse() const;
};

}  // namespace engine
