// The rectangle of an interface object, and the rules by which it and its children are placed (see `View`). Layout is
// lazy: a change only marks the widgets above it, and the work is done when a size is asked for, before drawing, and at
// the start of the next tick.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/ui/view.h"

namespace engine {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// Indices into a `Vec2`.
enum Axis { kHorizontal = 0, kVertical = 1 };

struct LayoutRules {
  enum class Flow { Stack, Row, Column, Grid };

  /// By axis. Absent: as large as the content.
  std::optional<float> size[2];
  /// By axis: takes the parent's room less `margin`.
  bool fill[2] = {false, false};
  Insets margin;
  float maxWidth = kUnlimited;
  float grow = 0;
  std::optional<Anchor> pin;
  Vec2 inset{};

  Flow flow = Flow::Stack;
  Insets padding;
  Vec2 gap{};
  /// A row or column places its last child first.
  bool reversed = false;
  Align along = Align::Center;
  Align across = Align::Center;
  int columns = 1;
  Vec2 cell{};
  /// Along this axis the children may be as long as they like.
  std::optional<Axis> scrolls;
};

/// A component that gives its widget a natural size: a picture or a text.
class WidgetContent {
 public:
  virtual ~WidgetContent() = default;
  virtual Vec2 NaturalSize(float widthLimit) const = 0;
  /// Whether it can make do with less.
  virtual bool CanShrink() const = 0;
};

class Widget : public Component {
 public:
  /// The object's widget, which is added if it has none.
  static Widget& Of(GameObject& object);

  /// Cuts off what its children draw, and the touches that they take, outside it.
  bool clips = false;
  /// Touches land here instead of passing through.
  bool takesTouches = false;

  const LayoutRules& Rules() const { return rules_; }
  /// For changing the rules. Do not keep the reference.
  LayoutRules& Edit();
  void SetSize(Vec2 size);
  /// Its content has changed.
  void Invalidate();

  /// These bring the layout up to date first. The world of a widget is its canvas: design units from the centre.
  Vec2 Size();
  Rect LocalRect() { return Rect::Around({}, Size()); }
  Rect WorldRect();
  Vec2 WorldCenter() { return WorldRect().Center(); }
  void Settle();

  /// As of the last layout, for code that runs while the tree is drawn or searched.
  Rect PlacedRect() const { return Rect::Around({}, size_); }

 private:
  struct Measurement {
    float limit = 0;
    Vec2 size{};
    bool shrinks[2] = {false, false};
  };
  using Widgets = std::vector<Widget*>;

  void OnChildrenChanged() override { Invalidate(); }

  Widget* ParentWidget() const;
  Widgets ActiveChildren() const;
  Vec2 PaddingSize() const;
  std::optional<Axis> FlowAxis() const;
  float GrowthAlong(Axis axis) const;

  Measurement Measure(float widthLimit);
  Vec2 MeasureChildren(const Widgets& children, float widthLimit);
  float ExtentWithin(Axis axis, float room, float width, bool stretch);
  Vec2 SizeWithin(Vec2 room, bool stretch = false);
  std::vector<float> ShareLength(const Widgets& children, Axis axis, Vec2 room) const;

  void Arrange(Vec2 size);
  void ArrangeLine(const Widgets& children, Axis axis, const Rect& inner);
  void ArrangeGrid(const Widgets& children, const Rect& inner);
  void ArrangeAlone(Widget& child, const Rect& inner);
  void Place(Vec2 center, Vec2 size);

  LayoutRules rules_;
  Vec2 size_{};
  /// The few width limits that it has been measured for since it last changed.
  std::vector<Measurement> measurements_;
  bool arranged_ = false;
};

}  // namespace engine
