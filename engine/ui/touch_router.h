// Hands fingers, shortcut keys and the wheel to the controls under them.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/control.h"

namespace engine {

class Canvas;
class Widget;

/// The widgets that take touches as they stand now, in the order in which a touch meets them. It answers what
/// `TouchRouter::WidgetAt` would, for many points, at the price of one walk over the canvases; it holds only until
/// something moves, opens, closes or changes its layout. The layout must be settled.
class TouchTargets {
 public:
  TouchTargets();
  Widget* At(Vec2 pixel) const;

 private:
  /// From the parent's space to an object's own, and the rect that the object clips to, if it clips.
  struct Step {
    Affine inverse;
    std::optional<Rect> clip;
  };
  struct Target {
    Widget* widget;
    Rect rect;
    bool round;
    /// Around the rect in the canvas's space, with room to spare: a point outside it cannot touch the widget.
    Rect bounds;
    /// From the canvas's own object down to the widget's.
    std::vector<Step> steps;
  };
  struct Layer {
    Affine fromPixels;
    Vec2 size;
    std::vector<Target> targets;
  };
  void Collect(const GameObject& object, const Affine& toCanvas, std::vector<Step>& steps, Layer& layer);

  /// The topmost canvas first.
  std::vector<Layer> layers_;
};

class TouchRouter {
 public:
  /// For `Engine`: once a tick, after the input has been read.
  static void Dispatch();

  /// The topmost widget that takes touches at a point of the screen, or null. The layout must be settled.
  static Widget* WidgetAt(Vec2 pixel);
  /// A point of the screen at which a finger would reach the control; `targets`, when given, stand for the screen.
  static std::optional<Vec2> PointOn(const Control& control, const TouchTargets* targets = nullptr);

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
