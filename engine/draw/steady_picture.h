// A look that changes on the screen goes on showing the old one until a frame has the new one at hand, so that nothing
// blinks or shows half made while it is rasterised in the background. Only what is on the screen stays so: one that
// comes back after a while shows its new look at once.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>

#include "engine/draw/picture.h"

namespace engine {

class Painter;

/// Whether a drawable is on the screen from one frame to the next.
class Presence {
 public:
  /// Called by every frame that draws it: whether the frame before did too.
  bool Continues();

 private:
  std::int64_t lastTick_ = std::numeric_limits<std::int64_t>::min() / 2;
};

class SteadyPicture {
 public:
  /// What a frame shows, given the picture wanted and the way in which the drawable draws one.
  const Picture& Shown(Painter& painter, const Picture& wanted,
                       const std::function<void(Painter&, const Picture&)>& draw);
  /// The next picture shows at once, as one that the old could not stand in for.
  void Forget() { shown_ = {}; }

 private:
  Picture shown_;
  Presence presence_;
};

}  // namespace engine
