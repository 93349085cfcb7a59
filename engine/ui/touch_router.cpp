/*
 * Turns touches, key presses, wheel notches and the pointer into presses, drags, clicks, scrolling
 * and hover on controls. `Dispatch` settles the layout first, since the search reads placed rects,
 * then routes fingers, keys, wheel and hover in that order. `WidgetAt` searches the canvases from
 * the topmost down; `TouchTargets` flattens the same search into lists for repeated queries.
 * `Begin` stores a grab for a finger, `Move` may hand it to a scroll view, and `End` removes it
 * and decides on the click. Fingers and keys share a control's `held_` flag, so a control already
 * held is not pressed again.
 */
#include "engine/ui/touch_router.h"

#include <algorithm>

#include "engine/core/service.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"

namespace engine {
namespace {

/// In design units: how far a finger moves before a scroll view takes it, and how far off a button it may be lifted.
constexpr float kDragThreshold = 12;
constexpr float kClickSlop = 16;
constexpr float kWheelStep = 90;
/// A list that moves faster than this is only stopped by a touch.
constexpr float kFlingSpeed = 400;

Affine PixelsOf(const GameObject& object) {
  const auto* canvas = object.GetInParents<Canvas>();
  return canvas ? canvas->ToPixels() : Affine{};
}

Vec2 WorldPoint(const GameObject& object, Vec2 pixel) { return PixelsOf(object).Inverse() * pixel; }

bool Covers(const Rect& rect, bool round, Vec2 local) {
  if (rect.IsEmpty()) return false;
  // The rects passed in are centred on the origin, so `rect.max` is the half size and the round
  // test is an ellipse: in a 100 by 60 rect, (40, 20) gives (0.8, 0.67), whose length of 1.04
  // misses.
  return round ? Length(local / rect.max) <= 1 : rect.Contains(local);
}

bool IsRound(const Widget& widget) {
  const auto* control = widget.Owner().Get<Control>();
  return control && control->roundHitArea;
}

bool Covers(const Widget& widget, Vec2 local, float slop = 0) {
  return Covers(widget.PlacedRect().Grown(slop), IsRound(widget), local);
}

/// Whether a touch passes through the object and all it holds.
bool IsPassedThrough(const GameObject& object) {
  // A scale of zero has no inverse, and both `Search` and `Collect` invert the transform after
  // this test.
  if (!object.IsActiveSelf() || object.IsDoomed() || object.scale.x == 0 || object.scale.y == 0) return true;
  const auto* group = object.Get<CanvasGroup>();
  return group && !group->blocksRaycasts;
}

/// `point` is in the space of the object's parent.
Widget* Search(const GameObject& object, Vec2 point) {
  if (IsPassedThrough(object)) return nullptr;
  const Vec2 local = object.LocalTransform().Inverse() * point;
  auto* widget = object.Get<Widget>();
  // Clipping is tested before the children, so whatever sticks out of a clipping parent cannot be
  // touched.
  if (widget && widget->clips && !widget->PlacedRect().Contains(local)) return nullptr;
  const auto children = object.Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (Widget* found = Search(**child, local)) return found;
  }
  return widget && widget->takesTouches && Covers(*widget, local) ? widget : nullptr;
}

/// The nearest usable scroll view, on or above the object, that `accepts`.
template <class Accepts>
ScrollView* ScrollViewAbove(const GameObject* object, Accepts accepts) {
  for (; object; object = object->Parent()) {
    auto* scroll = object->Get<ScrollView>();
    if (scroll && scroll->IsUsable() && accepts(*scroll)) return scroll;
  }
  return nullptr;
}

// Lists parents before children and earlier siblings before later ones; `RouteKeys` reads the list
// backwards to try the topmost control first.
void CollectShortcuts(const GameObject& object, KeyCode key, std::vector<Control*>& found) {
  if (!object.IsActiveSelf()) return;
  if (auto* control = object.Get<Control>(); control && control->shortcut == key) found.push_back(control);
  for (const GameObject* child : object.Children()) CollectShortcuts(*child, key, found);
}

void SettleAll() {
  for (Canvas* canvas : Canvas::All()) canvas->Settle();
}

}  // namespace

TouchTargets::TouchTargets() {
  const std::vector<Canvas*> canvases = Canvas::All();
  std::vector<Step> steps;
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    Layer& layer = layers_.emplace_back(Layer{(*canvas)->ToPixels().Inverse(), (*canvas)->Size(), {}});
    Collect((*canvas)->Owner(), {}, steps, layer);
  }
}

// The order and the tests are those of `Search`: the children from the last, then the object itself.
void TouchTargets::Collect(const GameObject& object, const Affine& toCanvas, std::vector<Step>& steps, Layer& layer) {
  // Far beyond the rounding of the transforms, and far below a finger's width.
  constexpr float kSpare = 1;
  if (IsPassedThrough(object)) return;
  auto* widget = object.Get<Widget>();
  const Affine local = object.LocalTransform();
  const Affine toThisCanvas = toCanvas * local;
  // The step stays on the stack while the children are walked and is popped at the end. Each
  // target copies the stack, so its steps lead from the canvas down to itself. The early return
  // above comes before the push, which keeps push and pop balanced.
  steps.push_back({local.Inverse(), widget && widget->clips ? std::optional(widget->PlacedRect()) : std::nullopt});
  const auto children = object.Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    Collect(**child, toThisCanvas, steps, layer);
  }
  if (widget && widget->takesTouches) {
    const Rect rect = widget->PlacedRect();
    layer.targets.push_back({widget, rect, IsRound(*widget), toThisCanvas.Bounds(rect).Grown(kSpare), steps});
  }
  steps.pop_back();
}

Widget* TouchTargets::At(Vec2 pixel) const {
  for (const Layer& layer : layers_) {
    const Vec2 point = layer.fromPixels * pixel;
    // A point outside this canvas ends the search instead of falling through to the canvases
    // below, as in `WidgetAt`.
    if (!Rect::Around({}, layer.size).Contains(point)) return nullptr;
    for (const Target& target : layer.targets) {
      if (!target.bounds.Contains(point)) continue;
      Vec2 local = point;
      // Each step carries the point one object deeper, then tests that object's clip. If none
      // refuses it, `local` ends up in the widget's own space, where its rect is tested.
      const bool clipped = std::ranges::any_of(target.steps, [&](const Step& step) {
        local = step.inverse * local;
        return step.clip && !step.clip->Contains(local);
      });
      if (!clipped && Covers(target.rect, target.round, local)) return target.widget;
    }
  }
  return nullptr;
}

void TouchRouter::Dispatch() {
  auto& router = Service<TouchRouter>();
  SettleAll();
  router.ReleaseUnusable();
  // Collected before the input is handled, so a control newly pressed in this tick gets its first
  // `OnHold` in the next one.
  std::vector<Ref<Control>> heldBefore;
  heldBefore.reserve(router.fingers_.size() + router.keys_.size());
  for (const auto& [finger, grab] : router.fingers_) heldBefore.push_back(grab.control);
  for (const auto& [key, control] : router.keys_) heldBefore.push_back(control);

  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == Touch::Phase::Began) {
      router.Begin(touch);
    } else if (touch.phase == Touch::Phase::Moved) {
      router.Move(touch);
    } else {
      router.End(touch);
    }
  }
  router.RouteKeys();
  RouteWheel();
  router.RouteHover();
  for (Control* control : heldBefore) {
    if (control && control->held_ && control->IsUsable()) control->OnHold();
  }
}

Widget* TouchRouter::WidgetAt(Vec2 pixel) {
  const std::vector<Canvas*> canvases = Canvas::All();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    const Vec2 point = (*canvas)->ToPixels().Inverse() * pixel;
    if (!Rect::Around({}, (*canvas)->Size()).Contains(point)) return nullptr;
    if (Widget* found = Search((*canvas)->Owner(), point)) return found;
  }
  return nullptr;
}

// Tries up to 25 points, row by row, starting with the row through the centre: on a 200 by 100
// control the first are (0, 0), (-60, 0), (60, 0) and (-94, 0). One hit is enough, so a partly
// covered control still counts as reachable. The outermost probes stay just inside the edge.
std::optional<Vec2> TouchRouter::PointOn(const Control& control, const TouchTargets* targets) {
  // As shares of its size, from the centre outward.
  constexpr float kProbes[] = {0, -0.3f, 0.3f, -0.47f, 0.47f};
  GameObject& object = control.Owner();
  const Vec2 size = Widget::Of(object).Size();
  const Affine toPixels = PixelsOf(object) * object.WorldTransform();
  const bool scrolls = dynamic_cast<const ScrollView*>(&control) != nullptr;
  for (const float y : kProbes) {
    for (const float x : kProbes) {
      const Vec2 pixel = toPixels * (size * Vec2(x, y));
      const Widget* hit = targets ? targets->At(pixel) : WidgetAt(pixel);
      if (!hit) continue;
      if (&hit->Owner() == &object) return pixel;
      // A scroll view can be dragged by whatever lies in it.
      if (scrolls && ScrollViewAbove(&hit->Owner(), [&](const Control& above) { return &above == &control; }))
        return pixel;
    }
  }
  return {};
}

void TouchRouter::Press(Control& control, Vec2 pixel) {
  control.held_ = true;
  control.OnPress(WorldPoint(control.Owner(), pixel));
}

void TouchRouter::Release(Control* control) {
  if (control && std::exchange(control->held_, false)) control->OnRelease();
}

void TouchRouter::ReleaseUnusable() {
  const auto check = [](Ref<Control>& control) {
    // The grab itself stays, so the finger can still drag a scroll view above its target; with the
    // control gone, lifting it clicks nothing.
    if (control && !control->IsUsable()) Release(std::exchange(control, nullptr));
  };
  for (auto& [finger, grab] : fingers_) check(grab.control);
  for (auto& [key, control] : keys_) check(control);
}

void TouchRouter::Begin(const Touch& touch) {
  // A grab left over under the same finger is released without a click before the new one begins.
  End({touch.finger, Touch::Phase::Cancelled});
  // Handlers that ran earlier in this tick may have changed the layout.
  SettleAll();
  const Widget* hit = WidgetAt(touch.position);
  Control* control = hit ? hit->Owner().Get<Control>() : nullptr;
  if (TextInput* typing = TextInput::Focused(); typing && typing != control) typing->Blur();
  if (!hit) return;

  const auto isFlung = [](const ScrollView& scroll) { return std::abs(scroll.velocity) > kFlingSpeed; };
  if (ScrollView* flung = ScrollViewAbove(&hit->Owner(), isFlung)) control = flung;
  if (control && (control->held_ || !control->IsUsable())) control = nullptr;
  // Stored even when the control is null, because the target alone lets a later `Move` find a
  // scroll view. It is stored before `Press`, so the grab already exists when `OnPress` runs.
  fingers_[touch.finger] = {control, hit->Owner(), touch.position};
  if (control) Press(*control, touch.position);
}

void TouchRouter::Move(const Touch& touch) {
  const auto found = fingers_.find(touch.finger);
  if (found == fingers_.end()) return;
  Grab& grab = found->second;
  if (grab.target && !(grab.control && grab.control->KeepsDrags())) OfferToScrollView(grab, touch.position);
  if (grab.control) grab.control->OnDrag(WorldPoint(grab.control->Owner(), touch.position));
}

void TouchRouter::OfferToScrollView(Grab& grab, Vec2 pixel) {
  const Vec2 moved = WorldPoint(*grab.target, pixel) - WorldPoint(*grab.target, grab.start);
  if (Length(moved) < kDragThreshold) return;
  // A move of (9, 5) is 10.3 long and stays below the threshold; (10, 8) is 12.8 long and looks
  // for a horizontal scroll view. A tie goes to the vertical axis.
  const Axis axis = std::abs(moved.x) > std::abs(moved.y) ? kHorizontal : kVertical;
  ScrollView* scroll = ScrollViewAbove(grab.target, [&](const ScrollView& above) { return above.axis == axis; });
  if (!scroll) return;
  // The choice is made once: without a target, `Move` offers this finger to no other scroll view.
  // The return above keeps the target, so a later move may still try the other axis.
  grab.target = nullptr;
  if (scroll == grab.control.Get()) return;
  Release(std::exchange(grab.control, nullptr));
  if (scroll->IsHeld()) return;
  grab.control = scroll;
  // Pressed where the finger landed, so the `OnDrag` that follows in `Move` covers the whole
  // distance since then.
  Press(*scroll, grab.start);
}

void TouchRouter::End(const Touch& touch) {
  const auto node = fingers_.extract(touch.finger);
  Control* control = node ? node.mapped().control.Get() : nullptr;
  if (!control) return;
  Release(control);
  if (touch.phase != Touch::Phase::Ended || !control->IsUsable()) return;
  // A screen that has opened over it since the press takes the click away.
  const Vec2 local = control->ToLocal(WorldPoint(control->Owner(), touch.position));
  if (Covers(Widget::Of(control->Owner()), local, kClickSlop) && PointOn(*control)) control->OnClick();
}

void TouchRouter::RouteKeys() {
  for (int code = 1; code < static_cast<int>(KeyCode::Count); ++code) {
    const auto key = static_cast<KeyCode>(code);
    if (Input::WasPressed(key) && !TextInput::Focused() && !keys_.contains(key)) {
      std::vector<Control*> candidates;
      for (const Canvas* canvas : Canvas::All()) CollectShortcuts(canvas->Owner(), key, candidates);
      for (auto control = candidates.rbegin(); control != candidates.rend(); ++control) {
        const auto point = (*control)->IsUsable() && !(*control)->held_ ? PointOn(**control) : std::nullopt;
        if (!point) continue;
        keys_[key] = *control;
        Press(**control, *point);
        // A key clicks on the way down, where a finger clicks on lifting. `OnPress` may have made
        // the control unusable, hence the second test.
        if ((*control)->IsUsable()) (*control)->OnClick();
        break;
      }
    }
    // Reached in the tick of the press too, so a key that is already up again is released at once.
    // A text field with the keyboard stops new presses only, not this release.
    if (keys_.empty() || Input::IsHeld(key)) continue;
    if (const auto node = keys_.extract(key)) Release(node.mapped());
  }
}

void TouchRouter::RouteHover() {
  Control* now = nullptr;
  const std::optional<Vec2> pointer = Input::PointerPosition();
  if (pointer && fingers_.empty()) {
    const Widget* hit = WidgetAt(*pointer);
    // Looks upward from the hit, so a touchable widget inside a button hovers the button, whereas
    // `Begin` takes a control only from the hit object itself or a fast-moving scroll view.
    Control* control = hit ? hit->Owner().GetInParents<Control>() : nullptr;
    if (control && control->IsUsable()) now = control;
  }
  if (now == hovered_.Get()) return;
  if (hovered_) hovered_->hovered_ = false;
  hovered_ = now;
  if (now) now->hovered_ = true;
}

void TouchRouter::RouteWheel() {
  const Vec2 notches = Input::WheelDelta();
  const Widget* hit = notches != Vec2(0) ? WidgetAt(Input::WheelPosition()) : nullptr;
  if (!hit) return;
  // Lists with nothing to scroll are passed over, so the wheel can reach a longer one around them.
  // Notches of (0, -2) add 180 to the offset.
  if (ScrollView* scroll =
          ScrollViewAbove(&hit->Owner(), [](const ScrollView& above) { return above.MaxOffset() > 0; })) {
    scroll->ScrollTo(scroll->Offset() + (notches.x - notches.y) * kWheelStep);
  }
}

}  // namespace engine
