// Hands fingers, shortcut keys and the wheel to the controls under them.
#pragma once

#include <map>
#include <optional>

#include "engine/ui/control.h"

namespace engine {

class Widget;

class TouchRouter {
 public:
  /// For `Engine`: once a tick, after the input has been read.
  static void Dispatch();

  /// The topmost widget that takes touches at a point of the screen, or null. The layout must be settled.
  static Widget* WidgetAt(Vec2 pixel);
  /// A point of the screen at which a finger would reach the control.
  static std::optional<Vec2> PointOn(const Control& control);

 private:
  /// One finger, from its landing to its lifting.
  struct Grab {
    Ref<Control> control;
    /// What it landed on, for finding the scroll views above.
    Ref<GameObject> target;
    Vec2 start{};
  };

  void ReleaseUnusable();
  void Begin(const Touch& touch);
  void Move(const Touch& touch);
  void End(const Touch& touch);
  void OfferToScrollView(Grab& grab, Vec2 pixel);
  void RouteKeys();
  static void RouteWheel();
  void RouteHover();
  static void Press(Control& control, Vec2 pixel);
  static void Release(Control* control);

  std::map<int, Grab> fingers_;
  std::map<KeyCode, Ref<Control>> keys_;
  Ref<Control> hovered_;
};

}  // namespace engine
