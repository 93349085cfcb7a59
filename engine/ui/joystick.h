// Controls that follow the finger: the stick that steers a fighter, and a slider.
#pragma once

#include "engine/ui/control.h"

namespace engine {

/// Its widget is the area that takes the finger. The knob's offset is measured from the widget's centre.
class Joystick : public Control {
 public:
  /// `radius` is how far the knob travels.
  explicit Joystick(float knobRadius) : radius(knobRadius) { name = "joystick"; }

  float radius;
  /// The share of the radius within which the axes read 0.
  float deadZone = 0.12f;
  Ref<GameObject> knob;
  /// Set when the finger lets go; whoever reads it clears it.
  bool touchEnded = false;

  /// Within the unit circle.
  Vec2 Axes() const { return axes_; }
  float Horizontal() const { return axes_.x; }
  float Vertical() const { return axes_.y; }
  /// Degrees clockwise from straight up: 90 is right, -90 left, 180 down.
  float Angle() const { return Degrees(std::atan2(axes_.x, axes_.y)); }

 private:
  void OnPress(Vec2 point) override { OnDrag(point); }
  void OnDrag(Vec2 point) override;
  void OnRelease() override;
  bool KeepsDrags() const override { return true; }

  Vec2 axes_{};
};

/// A value from 0 at the widget's left edge to 1 at its right.
class Slider : public Control {
 public:
  Signal<float> changed;

  float Value() const { return value_; }
  void SetValue(float value);

 private:
  void OnPress(Vec2 point) override { OnDrag(point); }
  void OnDrag(Vec2 point) override;
  bool KeepsDrags() const override { return true; }

  float value_ = 0;
};

}  // namespace engine
