/*
 * Builds widget trees through chained calls. A `View` holds only a pointer to its object, so
 * copies share that object, and the operations change it at once although they are const. Size,
 * flow and pin rules go through `Changed`, which marks the layout stale; position, rotation, scale
 * and opacity are written straight to the object. A view made from a name starts as a draft, and
 * `AttachTo` gives it a parent.
 */
#include "engine/ui/view.h"

#include "engine/core/error.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

using Flow = LayoutRules::Flow;

template <class Change>
View Changed(const View& view, Change change) {
  change(Widget::Of(view.Object()).Edit());
  return view;
}

// Clears `fill` just as `Filled` clears `size`, so on each axis the later call wins:
// `FillWidth().Size(40)` is 40 wide.
View Sized(const View& view, Axis axis, float length) {
  return Changed(view, [&](LayoutRules& rules) {
    rules.size[axis] = length;
    rules.fill[axis] = false;
  });
}

// Only this axis is touched: `Height(40).FillWidth(8)` keeps the height and sets the left and
// right margins to 8.
View Filled(const View& view, Axis axis, float before, float after) {
  return Changed(view, [&](LayoutRules& rules) {
    rules.size[axis].reset();
    rules.fill[axis] = true;
    (axis == kHorizontal ? rules.margin.left : rules.margin.top) = before;
    (axis == kHorizontal ? rules.margin.right : rules.margin.bottom) = after;
  });
}

View Container(Flow flow, Vec2 gap, const Views& children) {
  return Changed(View().Children(children), [&](LayoutRules& rules) {
    rules.flow = flow;
    rules.gap = gap;
  });
}

// `OnClick` and `Shortcut` both come here, so they may be called in either order and still
// configure one button.
Button& ButtonOf(GameObject& object) {
  auto* button = object.Get<Button>();
  return button ? *button : object.Add<Button>();
}

}  // namespace

View::View(std::string name) : View(GameObject::Draft(std::move(name))) {}

View::View(GameObject& object) : object_(&object) { Widget::Of(object); }

GameObject& View::AttachTo(GameObject& parent) const {
  object_->SetParent(&parent);
  return *object_;
}

View View::Children(const Views& children) const {
  for (const View& child : children) child.AttachTo(*object_);
  return *this;
}

View View::Named(std::string name) const {
  object_->name = std::move(name);
  return *this;
}

View View::Size(float width, float height) const { return Width(width).Height(height); }
View View::Width(float width) const { return Sized(*this, kHorizontal, width); }
View View::Height(float height) const { return Sized(*this, kVertical, height); }

View View::MaxWidth(float width) const {
  return Changed(*this, [&](LayoutRules& rules) { rules.maxWidth = width; });
}

View View::Grow(float weight) const {
  return Changed(*this, [&](LayoutRules& rules) { rules.grow = weight; });
}

View View::Padding(Insets padding) const {
  return Changed(*this, [&](LayoutRules& rules) { rules.padding = padding; });
}

View View::Justify(Align along) const {
  return Changed(*this, [&](LayoutRules& rules) { rules.along = along; });
}

View View::AlignItems(Align across) const {
  return Changed(*this, [&](LayoutRules& rules) { rules.across = across; });
}

View View::Pin(Anchor anchor, Vec2 inset) const {
  return Changed(*this, [&](LayoutRules& rules) {
    rules.pin = anchor;
    rules.inset = inset;
  });
}

// The pin takes the view out of a row's or column's flow and past the parent's padding;
// `FillWidth` and `FillHeight` on their own leave the pin as it was.
View View::Fill(Insets margin) const {
  Filled(*this, kHorizontal, margin.left, margin.right);
  return Filled(*this, kVertical, margin.top, margin.bottom).Pin(Anchor::Center);
}

View View::FillWidth(float margin) const { return Filled(*this, kHorizontal, margin, margin); }
View View::FillHeight(float margin) const { return Filled(*this, kVertical, margin, margin); }

View View::Clip() const {
  Widget::Of(*object_).clips = true;
  return *this;
}

View View::Offset(Vec2 position) const {
  object_->position = position;
  return *this;
}

View View::Rotation(float degrees) const {
  object_->rotation = degrees;
  return *this;
}

View View::Scale(float scale) const {
  object_->scale = Vec2(scale);
  return *this;
}

View View::Opacity(float opacity) const {
  object_->opacity = opacity;
  return *this;
}

// The component that draws must be added earlier in the chain, or this panics.
View View::Tint(Color color) const {
  auto* drawable = object_->Get<Drawable>();
  if (!drawable) Panic("a view that draws nothing itself cannot be tinted");
  drawable->color = color;
  return *this;
}

// `Widget::ActiveChildren` leaves out an inactive child, so it takes no room among its siblings
// until it is shown.
View View::Hidden(bool hidden) const {
  object_->SetActive(!hidden);
  return *this;
}

View View::OnClick(Handler handler) const {
  ButtonOf(*object_).SetHandler(std::move(handler));
  return *this;
}

View View::Shortcut(KeyCode key) const {
  ButtonOf(*object_).shortcut = key;
  return *this;
}

// `Search` now returns this widget instead of what lies behind it. Unless the object also has a
// `Control`, `Begin` presses nothing, but the finger keeps its target, so a drag can still move a
// scroll view above.
View View::BlockTouches() const {
  Widget::Of(*object_).takesTouches = true;
  return *this;
}

View Stack(const Views& children) { return View().Children(children); }
View Row(float gap, const Views& children) { return Container(Flow::Row, Vec2(gap), children); }
View Column(float gap, const Views& children) { return Container(Flow::Column, Vec2(gap), children); }
View Spacer() { return View().Grow(); }

// A column count of zero or less becomes one. `Start` replaces the default `Center`, and a
// `Justify` later in the chain still overrides it.
View Grid(int columns, Vec2 cell, Vec2 gap, const Views& children) {
  return Changed(Container(Flow::Grid, gap, children), [&](LayoutRules& rules) {
    rules.columns = std::max(1, columns);
    rules.cell = cell;
    rules.along = Align::Start;
  });
}

Views Repeat(int count, const std::function<View(int)>& make) {
  Views views;
  for (int index = 0; index < count; ++index) views.push_back(make(index));
  return views;
}

// The component's name is qualified because within `ui` the plain name `Image` means this
// function.
View ui::Image(Picture picture) { return View().With<engine::Image>(std::move(picture)); }
View ui::Text(std::string text, const TextStyle& style) { return View().With<Label>(std::move(text), style); }

}  // namespace engine
