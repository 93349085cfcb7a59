// A window on content that is longer than itself, moved by finger or wheel, with inertia and elastic ends. It runs on
// real time. Its content is its first child; what lies outside the window is not drawn.
#pragma once

#include <map>

#include "engine/time/tween.h"
#include "engine/ui/control.h"
#include "engine/ui/widget.h"

namespace engine {

class ScrollView : public Control {
 public:
  explicit ScrollView(Axis scrollAxis) : axis(scrollAxis) { name = "scroll"; }

  const Axis axis;
  /// Of the offset, in units a second.
  float velocity = 0;
  /// Raised in every tick in which the offset has changed.
  Signal<> scrolled;

  GameObject& Content() const { return *Owner().Children().front(); }
  /// How far it is from the top or left end, from 0 to `MaxOffset` but for the elastic ends.
  float Offset() const;
  float MaxOffset() const;
  /// Held within the ends. With `seconds` it glides there.
  void ScrollTo(float offset, float seconds = 0);
  /// Brings a widget of the content to the middle, or as near as the ends allow.
  void CenterOn(GameObject& item, float seconds = 0);
  /// Moves no further than it takes to show the whole widget.
  void ScrollIntoView(GameObject& item, float seconds = 0);
  void StopMovement();

 private:
  void OnPress(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnHold() override;
  void Update() override;
  void SetOffset(float offset) const;
  /// The offset at which the widget is in the middle.
  float OffsetOf(GameObject& item) const;
  void Coast();

  /// Where the finger would have to be for an offset of 0.
  float grip_ = 0;
  float lastOffset_ = 0;
  Tween glide_;
};

/// The content of a scroll view for very long lists: cells of one size, which exist only while they are in or near
/// view.
class LazyList : public Component {
 public:
  /// `lanes` cells lie side by side across the direction of scrolling.
  LazyList(Vec2 cell, float gap, int lanes) : cell_(cell), gap_(gap), lanes_(lanes) {}

  /// `make` is called whenever a cell comes into view.
  void SetItems(int count, std::function<View(int index)> make);
  /// Makes the cells in view anew.
  void Refresh();
  void CenterOn(int index, float seconds = 0);
  int Count() const { return count_; }

 private:
  void LateUpdate() override { ShowCellsInView(); }
  ScrollView& Scroller() const;
  void ShowCellsInView();

  Vec2 cell_;
  float gap_;
  int lanes_;
  int count_ = 0;
  std::function<View(int)> make_;
  std::map<int, Ref<GameObject>> cells_;
};

namespace ui {

/// A `ScrollView` around `content`. Unless it is given a size it takes the width of its parent and, if it is vertical,
/// the height that is left.
View Scroll(Axis axis, View content);
/// A `ScrollView` around a `LazyList`.
View LazyScroll(Axis axis, Vec2 cell, float gap, int lanes = 1);

}  // namespace ui

}  // namespace engine
