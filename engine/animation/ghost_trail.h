// Fading after-images of a skeleton, left where it has been. They take this drawable's `color` and are drawn one layer
// behind the skeleton.
#pragma once

#include <deque>

#include "engine/animation/skeleton.h"

namespace engine {

class GhostTrail : public Drawable {
 public:
  explicit GhostTrail(Skeleton& skeleton) : skeleton_(skeleton) {}

  /// While set, ghosts are left. Those that exist fade out either way.
  bool emitting = false;
  /// In seconds.
  float interval = 0.05f;
  float lifetime = 0.24f;

  int GhostCount() const { return int(ghosts_.size()); }
  void Draw(Painter& painter) const override;

 private:
  struct Ghost {
    /// From the rig's space to the world.
    Affine place;
    const Rig* rig = nullptr;
    const Clip* clip = nullptr;
    float clipTime = 0;
    float age = 0;
  };

  void OnDisable() override { ghosts_.clear(); }
  void LateUpdate() override;

  Ref<Skeleton> skeleton_;
  /// The oldest first.
  std::deque<Ghost> ghosts_;
};

}  // namespace engine
