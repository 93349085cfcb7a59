// The simple drawables: a picture, a repeating picture, a glow, and whatever a function paints.
#pragma once

#include <functional>

#include "engine/draw/drawable.h"
#include "engine/draw/painter.h"

namespace engine {

class Sprite : public Drawable {
 public:
  /// A side of the size that is 0 follows the picture's proportions; with both 0 it is as large as the picture says.
  explicit Sprite(Picture shown = {}, Vec2 shownSize = {}) : picture(std::move(shown)), size(shownSize) {}

  Picture picture;
  Vec2 size;
  /// The point of the picture that lies on the object: (0, 0) is its bottom left corner.
  Vec2 pivot{0.5f, 0.5f};
  /// Mirrored about the pivot.
  bool flipX = false;
  bool flipY = false;
  Blend blend = Blend::Normal;
  /// Below 1 for soft art that need not be kept as sharp as it is shown.
  float resolution = 1;

  void Draw(Painter& painter) const override;
};

/// A rectangle about its object, covered with copies of a picture.
class ScrollingSurface : public Drawable {
 public:
  /// Without a tile size, one copy covers it.
  ScrollingSurface(Picture shown, Vec2 surfaceSize, Vec2 tile = {})
      : picture(std::move(shown)), size(surfaceSize), tileSize(tile) {}

  Picture picture;
  Vec2 size;
  Vec2 tileSize;
  /// In tiles. As it grows the pattern moves left and down.
  Vec2 offset{};
  /// Tiles a second of game time by which it scrolls on its own, on top of `offset`.
  Vec2 speed{};
  Blend blend = Blend::Normal;

  void Draw(Painter& painter) const override;
};

/// A soft ellipse of added light.
class Glow : public Drawable {
 public:
  Glow(Vec2 glowRadii, Color light) : radii(glowRadii) { color = light; }
  Glow(float radius, Color light) : Glow(Vec2(radius), light) {}

  Vec2 radii;
  /// The share by which it swells and shrinks, and how many times a second of game time.
  float pulse = 0;
  float pulseRate = 2;

  void Draw(Painter& painter) const override;
};

/// `object.Add<Shape>([](Painter& painter) { painter.FillCircle({}, 1, kWhite); })`.
class Shape : public Drawable {
 public:
  explicit Shape(std::function<void(Painter&)> painting) : paint(std::move(painting)) {}

  std::function<void(Painter&)> paint;

  void Draw(Painter& painter) const override {
    if (paint) paint(painter);
  }
};

}  // namespace engine
