// Components that show something. The same ones work in the world, where they are sorted by layer and seen through the
// camera, and under a canvas, where they are drawn in the order of the tree. Drawing never changes the game: a run
// that draws nothing plays the same.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {

class Painter;

class Drawable : public Component {
 public:
  /// Multiplies all that it draws.
  Color color = kWhite;
  /// In the world, higher layers are drawn later; equal layers keep the order of the tree.
  int layer = 0;

  /// The painter is set to the object's space, tinted with `color` and the opacity, and restored afterwards.
  virtual void Draw(Painter& painter) const = 0;

  const Drawable* AsDrawable() const final { return this; }
};

/// Draws its own object and all below it over the world, in screen space.
class Overlay : public Component {
 public:
  /// Higher orders are drawn later.
  int order = 0;

  /// The painter's units are pixels from the bottom left corner.
  virtual void DrawOverlay(Painter& painter) = 0;
};

/// Draws the live drawables of this one object. The painter must be set to the object's space and opacity.
void DrawObject(Painter& painter, const GameObject& object);

}  // namespace engine
