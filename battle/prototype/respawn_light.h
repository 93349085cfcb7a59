// A soft light for the respawn effects: a glow whose brightness and reach follow its intensity, so that 0 is dark and
// the usual peak of 2 floods the body's height.
#pragma once

#include "engine/draw/drawable.h"
#include "foundation/prelude.h"

namespace brawlora::prototype {

class RespawnLight : public Drawable {
 public:
  /// The intensity at which it is as bright as its colour.
  static constexpr float kFullIntensity = 2;

  explicit RespawnLight(Color tint, float radius = 2.2f) : radius_(radius) { color = tint; }

  float intensity = 1;

  void Draw(Painter& painter) const override;

 private:
  float radius_;
};

}  // namespace brawlora::prototype
