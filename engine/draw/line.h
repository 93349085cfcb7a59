// Lines: one through given points, and one that follows its object.
#pragma once

#include <deque>
#include <vector>

#include "engine/draw/drawable.h"
#include "engine/draw/painter.h"

namespace engine {

class LineRenderer : public Drawable {
 public:
  explicit LineRenderer(std::vector<Vec2> through = {}, float width = 1)
      : points(std::move(through)), startWidth(width), endWidth(width) {}

  std::vector<Vec2> points;
  /// The points and widths are in the world, not in the object's space.
  bool worldSpace = false;
  float startWidth;
  float endWidth;
  /// Both multiply `color`.
  Color startColor = kWhite;
  Color endColor = kWhite;
  /// The share of the width that fades out.
  float softness = 0;
  Blend blend = Blend::Normal;

  void Draw(Painter& painter) const override;
};

/// A ribbon along the way that its object has come, which thins and fades with age. It starts anew when it is enabled.
class Trail : public Drawable {
 public:
  Trail(float headWidth, float lifeSeconds, Color headColor = kWhite) : width(headWidth), seconds(lifeSeconds) {
    color = headColor;
  }

  /// In the world's units, and in game time.
  float width;
  float seconds;
  /// Multiplies `color` at the far end.
  Color tailColor = kWhite.WithAlpha(0);
  float softness = 0.5f;
  Blend blend = Blend::Additive;

  /// Call it after a jump that should leave no streak.
  void Clear() { marks_.clear(); }
  void Draw(Painter& painter) const override;

 private:
  struct Mark {
    Vec2 position;
    double time;
  };

  void OnEnable() override { Clear(); }
  void LateUpdate() override;

  /// Newest first.
  std::deque<Mark> marks_;
};

}  // namespace engine
