// Makes a touch control translucent while a fighter stands behind it.
#pragma once

#include "engine/scene/component.h"
#include "foundation/prelude.h"

namespace brawlora {

class SeeThrough : public Component {
 public:
  /// In the canvas's units.
  explicit SeeThrough(float controlRadius) : radius_(controlRadius) {}

  /// How far about its middle it hides what is behind it, in the canvas's units.
  float Radius() const { return radius_; }

 private:
  void LateUpdate() override;
  bool CoversAFighter() const;

  float radius_;
  bool covers_ = false;
};

}  // namespace brawlora
