// Components that keep a piece of scenery moving by themselves, on game time.
#pragma once

#include "engine/scene/game_object.h"
#include "foundation/prelude.h"

namespace engine {
class ScrollingSurface;
}

namespace brawlora {

/// Spins its object about the vertical axis, like a coin on a table.
class Rotate : public Component {
  void Update() override;
};

/// Rocks its object back and forth about the horizontal axis.
class RotationCustom : public Component {
  void Start() override;
};

/// Scrolls the `ScrollingSurface` of an object sideways.
class ScrollBackground : public Component {
 public:
  /// When absent, the component's own object.
  Ref<GameObject> quadObject;
  /// Picture widths a second.
  float scrollSpeed = 0.5f;

 private:
  void Start() override;
  void Update() override;

  Ref<ScrollingSurface> surface_;
};

}  // namespace brawlora
