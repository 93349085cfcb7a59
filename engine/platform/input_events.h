// Hands the system's pointer, touch, key and text events to `Input`.
#pragma once

#include <cstdint>
#include <map>

#include "engine/core/math.h"

union SDL_Event;

namespace engine {

class InputEvents {
 public:
  /// Events of other kinds are ignored. `windowSize` is in the units of mouse events, `screenSize` in pixels.
  void Report(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize);
  /// Cancels all that is held, for when the window will not hear of its release.
  void ReleaseAll();

 private:
  void ReportFinger(const SDL_Event& event, Vec2 screenSize);

  bool mouseDown_ = false;
  Vec2 mousePosition_{};
  /// Our numbers for the fingers that are down, by the names that the system gives them.
  std::map<std::int64_t, int> fingers_;
  int lastFinger_ = 0;
};

}  // namespace engine
