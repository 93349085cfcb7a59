// The arenas of resources/tables/arenas.json. resources/art/README.md explains the fields.
#pragma once

#include <string>
#include <vector>

#include "engine/draw/picture.h"
#include "foundation/prelude.h"

namespace brawlora {

struct ArenaGradient {
  struct Stop {
    float y = 0;
    Color color;
  };
  float parallaxY = 1;
  /// From the top down.
  std::vector<Stop> stops;
};

struct ArenaLayer {
  /// A sine of the time.
  struct Wave {
    float size = 0;
    float period = 1;
  };
  Picture picture;
  Rect rect;
  Vec2 parallax{1, 1};
  float pixelsPerUnit = 0;
  float repeat = 0, drift = 0, spin = 0;
  Wave bob, pulse;
};

struct ArenaSpecks {
  int count = 0;
  std::vector<Color> colours;
  float smallest = 0, largest = 0;
  Vec2 velocity{};
  float sway = 0;
  bool glow = false;
};

struct ArenaData {
  std::string name, title;
  Picture thumbnail;
  ArenaGradient sky, ground;
  std::vector<ArenaLayer> far, near;
  ArenaSpecks particles;
};

/// By the number that `VariableSystem::idMapSelected` holds.
const std::vector<ArenaData>& Arenas();

}  // namespace brawlora
