/*
 * Turns the touch calls of a control into signals, the handler call and the drawn scale. A release
 * stores its tick, from which `DrawnScale` works out the spring back.
 */
#include "engine/ui/button.h"

#include "engine/time/ease.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr float kSpringSeconds = 0.25f;

}  // namespace

void Button::SetHandler(Handler handler) {
  name = std::move(handler.name);
  handler_ = std::move(handler.call);
}

float Button::DrawnScale() const {
  if (IsHeld()) return squash;
  if (IsHovered()) return hoverGrowth;
  if (!releaseTick_) return 1;
  // Counted in real ticks, so it springs even while game time stands still: 6 ticks are 0.1 s, 0.4
  // of the way.
  const float seconds = static_cast<float>(Time::TickCount() - *releaseTick_) * Time::kTick;
  return Mix(squash, 1.0f, Eased(Ease::OutBack, seconds / kSpringSeconds));
}

void Button::OnPress(Vec2) { pressed.Emit(); }

void Button::OnRelease() {
  releaseTick_ = Time::TickCount();
  released.Emit();
}

void Button::OnClick() {
  // On a copy, since the handler may replace itself.
  if (const Callback handler = handler_) handler();
  clicked.Emit();
}

void Toggle::SetOn(bool on) {
  if (std::exchange(on_, on) != on) changed.Emit(on);
}

void Toggle::OnClick() {
  // `changed` is therefore raised before the handler and `clicked`.
  SetOn(!on_);
  Button::OnClick();
}

}  // namespace engine
