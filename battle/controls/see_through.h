// Makes a touch control translucent while a fighter stands behind it.
#pragma once

#include "battle/camera/camera_controller.h"
#include "engine/scene/component.h"
#include "foundation/prelude.h"

namespace brawlora {

class SeeThrough : public Component {
 public:
  /// In the canvas's units.
  explicit SeeThrough(float controlRadius) : radius_(controlRadius) {}

  /// The disc that it hides, on the screen.
  CameraController::Cover OnScreen() const;

 private:
  void LateUpdate() override;
  bool CoversAFighter() const;

  float radius_;
  bool covers_ = false;
};

}  // namespace brawlora
