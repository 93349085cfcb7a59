/*
 * Turns the finger's place, measured from the widget's centre, into a stick's axes or a slider's
 * value.
 */
#include "engine/ui/joystick.h"

#include "engine/ui/widget.h"

namespace engine {

void Joystick::OnDrag(Vec2 point) {
  const Vec2 offset = MoveTowards({}, ToLocal(point), radius);
  // With a radius of 100, an offset of 10 reads 0 and one of 50 reads 0.5.
  axes_ = Length(offset) > deadZone * radius ? offset / radius : Vec2(0);
  if (knob) knob->position = offset;
}

void Joystick::OnRelease() {
  axes_ = {};
  touchEnded = true;
  if (knob) knob->position = {};
}

void Slider::SetValue(float value) {
  // Compares clamped values, so dragging on beyond an end raises no signal.
  if (std::exchange(value_, Clamp01(value)) != Clamp01(value)) changed.Emit(value_);
}

// At a width of 200, a touch 50 right of the centre gives 0.75.
void Slider::OnDrag(Vec2 point) { SetValue(0.5f + ToLocal(point).x / std::max(1.0f, Widget::Of(Owner()).Size().x)); }

}  // namespace engine
