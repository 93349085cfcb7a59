// A line of light round chosen figures, with one switch for all of them.
#pragma once

#include "engine/draw/drawable.h"

namespace engine {

/// Marks the drawables of its object, in the world or under a canvas.
class Outlined : public Component {};

/// While one is live, everything that is `Outlined` gets its outline. Switch it with `SetEnabled`.
class OutlineEffect : public Component {
 public:
  Color color = kWhite;
  /// In pixels, on a screen 720 high.
  float width = 2;

  /// The effect that applies to this drawable, or null.
  static const OutlineEffect* For(const Drawable& drawable);
  void DrawAround(Painter& painter, const Drawable& drawable) const;

 private:
  void OnEnable() override;
};

}  // namespace engine
