// Buttons and two-state switches.
#pragma once

#include <cstdint>

#include "engine/ui/control.h"
#include "engine/ui/view.h"

namespace engine {

class Button : public Control {
 public:
  Signal<> pressed;
  /// Every tick after the press, until the release.
  Signal<> held;
  /// Also when a scroll view takes the finger, or the button is hidden or disabled under it.
  Signal<> released;
  /// After the handler.
  Signal<> clicked;
  /// Its scale while it is held; it springs back afterwards. 1 for no answer.
  float squash = 0.93f;
  /// Its scale while a mouse pointer rests on it, so that a desktop player sees what a click would press.
  float hoverGrowth = 1.04f;

  /// Replaces the handler, and the name with it.
  void SetHandler(Handler handler);
  float DrawnScale() const override;

 protected:
  void OnPress(Vec2 point) override;
  void OnHold() override { held.Emit(); }
  void OnRelease() override;
  void OnClick() override;

 private:
  Callback handler_;
  std::optional<std::int64_t> releaseTick_;
};

/// A click flips it before the handler is called.
class Toggle : public Button {
 public:
  Signal<bool> changed;

  bool IsOn() const { return on_; }
  /// Raises `changed` when that is a change. The handler is not called.
  void SetOn(bool on);

 private:
  void OnClick() override;
  bool on_ = false;
};

}  // namespace engine
