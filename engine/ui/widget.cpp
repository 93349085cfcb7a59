/*
 * Keeps the layout lazy: a change clears cached results up the tree, and a question about size
 * brings them up to date from the root down. The chain runs through direct parents only, so a
 * widget whose parent object has no widget is a root.
 */
#include "engine/ui/widget.h"

#include "engine/ui/canvas.h"

namespace engine {

Widget& Widget::Of(GameObject& object) {
  if (auto* existing = object.Get<Widget>()) return *existing;
  Widget& added = object.Add<Widget>();
  added.Invalidate();
  return added;
}

LayoutRules& Widget::Edit() {
  Invalidate();
  return rules_;
}

void Widget::SetSize(Vec2 size) { View(Owner()).Size(size.x, size.y); }

void Widget::Invalidate() {
  // Climbs all the way to the root, as each ancestor's cached measurements may have been derived
  // from this widget.
  for (Widget* widget = this; widget; widget = widget->ParentWidget()) {
    widget->measurements_.clear();
    widget->arranged_ = false;
  }
}

Vec2 Widget::Size() {
  Settle();
  return size_;
}

Rect Widget::WorldRect() {
  const Rect local = LocalRect();
  return Owner().WorldTransform().Bounds(local);
}

// Parents settle first, since a child's size comes from its parent's arrangement. A root takes the
// size of its canvas or, without one, that of its content measured without a width limit.
void Widget::Settle() {
  if (Widget* parent = ParentWidget()) {
    parent->Settle();
    // Its parent has passed it over, but a screen may ask for sizes before it opens.
    if (!Owner().IsActiveSelf()) parent->ArrangeAlone(*this, parent->PlacedRect());
  } else if (const auto* canvas = Owner().Get<Canvas>()) {
    Arrange(canvas->Size());
  } else {
    Arrange(Measure(kUnlimited).size);
  }
}

Widget* Widget::ParentWidget() const {
  const GameObject* parent = Owner().Parent();
  return parent ? parent->Get<Widget>() : nullptr;
}

Widget::Widgets Widget::ActiveChildren() const {
  Widgets children;
  for (const GameObject* child : Owner().Children()) {
    if (!child->IsActiveSelf() || child->IsDoomed()) continue;
    if (auto* widget = child->Get<Widget>()) children.push_back(widget);
  }
  return children;
}

}  // namespace engine
