/*
 * Moves content behind a window and fills long lists with just the cells near view. The offset is
 * not stored but read from the content's position, and finger, glide and coasting all write it
 * through `SetOffset`. A press stops other movement and fixes the grip, dragging follows it,
 * holding measures the speed, and `Update` coasts on with that speed after release. `LazyList`
 * follows the offset in `LateUpdate`; it must already sit below a `ScrollView` when `SetItems` is
 * called.
 */
#include "engine/ui/scroll_view.h"

#include "engine/time/time.h"

namespace engine {
namespace {

/// The share of its speed that coasting keeps after a second.
constexpr float kSpeedKept = 0.06f;
// In units a second; anything slower is set to 0, so that coasting comes to an end.
constexpr float kRestingSpeed = 8;
/// Beyond an end: the share of the finger's way that the content follows, and of the excess that a tick takes back.
constexpr float kStretch = 0.35f;
constexpr float kSpring = 0.2f;
/// The share of its speed that a tick beyond an end leaves.
constexpr float kBrake = 0.55f;

/// Which way the content moves as the offset grows.
float Sense(Axis axis) { return axis == kHorizontal ? -1.0f : 1.0f; }

}  // namespace

// `Sense` is 1 or -1, so the same factor converts both ways: a horizontal offset of 30 is a
// position of -30.
float ScrollView::Offset() const { return Content().position[axis] * Sense(axis); }

void ScrollView::SetOffset(float offset) const { Content().position[axis] = offset * Sense(axis); }

// Content of 900 with 20 of padding in a window of 600 gives 320. Content that fits gives 0.
float ScrollView::MaxOffset() const {
  Widget& window = Widget::Of(Owner());
  const Insets& padding = window.Rules().padding;
  const float ends = axis == kHorizontal ? padding.left + padding.right : padding.top + padding.bottom;
  return std::max(0.0f, Widget::Of(Content()).Size()[axis] + ends - window.Size()[axis]);
}

void ScrollView::StopMovement() {
  velocity = 0;
  glide_.Kill();
}

void ScrollView::ScrollTo(float offset, float seconds) {
  StopMovement();
  const float target = std::clamp(offset, 0.0f, MaxOffset());
  if (seconds <= 0) return SetOffset(target);
  glide_ = Tween::Value(Owner(), Offset(), target, seconds, [this](float value) { SetOffset(value); }).RealTime();
}

float ScrollView::OffsetOf(GameObject& item) const {
  // By the layout alone, so that it holds while the screen or the item is in the middle of an animation.
  Widget::Of(item).Settle();
  Vec2 center{};
  for (const GameObject* object = &item; object && object != &Owner(); object = object->Parent()) {
    center += object->layoutOrigin;
  }
  // A widget laid out 300 below the window's middle gives a vertical offset of 300.
  return -center[axis] * Sense(axis);
}

void ScrollView::CenterOn(GameObject& item, float seconds) { ScrollTo(OffsetOf(item), seconds); }

void ScrollView::ScrollIntoView(GameObject& item, float seconds) {
  const float centred = OffsetOf(item);
  // How far the item may be from the middle and still show whole. For a window of 600 and an item
  // of 100 it is 250, so an item centred at 700 allows offsets from 450 to 950. An item larger
  // than the window is centred.
  const float play = std::max(0.0f, (Widget::Of(Owner()).Size()[axis] - Widget::Of(item).Size()[axis]) / 2);
  ScrollTo(std::clamp(Offset(), centred - play, centred + play), seconds);
}

void ScrollView::OnPress(Vec2 point) {
  StopMovement();
  const float within = std::clamp(Offset(), 0.0f, MaxOffset());
  // Undoes the stretch that `OnDrag` applies, so that catching the content beyond an end does not
  // make it jump. With a maximum of 300, an offset of 335 stands for a wanted 400.
  grip_ = ToLocal(point)[axis] * Sense(axis) - within - (Offset() - within) / kStretch;
}

void ScrollView::OnDrag(Vec2 point) {
  const float wanted = ToLocal(point)[axis] * Sense(axis) - grip_;
  SetOffset(Mix(std::clamp(wanted, 0.0f, MaxOffset()), wanted, kStretch));
}

// Mixes in the newest speed at 40 per cent, so a finger that rests before it lets go loses its
// momentum.
void ScrollView::OnHold() { velocity = Mix(velocity, (Offset() - lastOffset_) / Time::kTick, 0.4f); }

void ScrollView::Update() {
  // Also runs at speed 0 while the offset is not 0, so content left beyond its end still springs
  // back.
  if (!IsHeld() && !glide_.IsPlaying() && (velocity != 0 || Offset() != 0)) Coast();
  if (std::exchange(lastOffset_, Offset()) != Offset()) scrolled.Emit();
}

void ScrollView::Coast() {
  const float offset = Offset() + velocity * Time::kTick;
  const float excess = offset - std::clamp(offset, 0.0f, MaxOffset());
  velocity *= excess != 0 ? kBrake : std::pow(kSpeedKept, Time::kTick);
  if (std::abs(velocity) < kRestingSpeed) velocity = 0;
  // An excess of 100 becomes 80; one below half a unit is removed whole, or the spring would only
  // creep towards the end.
  SetOffset(offset - (std::abs(excess) < 0.5f ? excess : excess * kSpring));
}

ScrollView& LazyList::Scroller() const { return *Owner().GetInParents<ScrollView>(); }

void LazyList::SetItems(int count, std::function<View(int index)> make) {
  count_ = std::max(0, count);
  make_ = std::move(make);
  const Axis axis = Scroller().axis;
  Vec2 cells(lanes_);
  // Rounds up: 10 items in 3 lanes need 4 lines.
  cells[axis] = static_cast<float>((count_ + lanes_ - 1) / lanes_);
  Widget::Of(Owner()).SetSize(cells * (cell_ + gap_) - (count_ > 0 ? gap_ : 0));
  // Scrolling to the present offset pulls it inside the new ends if the list has become shorter.
  Scroller().ScrollTo(Scroller().Offset());
  Refresh();
}

void LazyList::Refresh() {
  for (const auto& [index, cell] : std::exchange(cells_, {})) {
    if (cell) cell->Destroy();
  }
  ShowCellsInView();
}

void LazyList::CenterOn(int index, float seconds) {
  ScrollView& scroller = Scroller();
  const float center = static_cast<float>(index / lanes_) * (cell_[scroller.axis] + gap_) + cell_[scroller.axis] / 2;
  scroller.ScrollTo(center - Widget::Of(scroller.Owner()).Size()[scroller.axis] / 2, seconds);
  ShowCellsInView();
}

void LazyList::ShowCellsInView() {
  const ScrollView& scroller = Scroller();
  const Vec2 step = cell_ + gap_;
  const float window = Widget::Of(scroller.Owner()).Size()[scroller.axis];
  const auto lineAt = [&](float offset) { return TruncateToInt(offset / step[scroller.axis]); };
  // One spare line is kept on either side. With one lane, a step of 100, a window of 250 and an
  // offset of 320, cells 2 to 6 exist while 3 to 5 are in view.
  const int first = std::max(0, (lineAt(scroller.Offset()) - 1) * lanes_);
  const int end = std::min(count_, (lineAt(scroller.Offset() + window) + 2) * lanes_);

  std::erase_if(cells_, [&](const auto& entry) {
    const bool leaves = entry.first < first || entry.first >= end;
    if (leaves && entry.second) entry.second->Destroy();
    return leaves;
  });
  for (int index = first; index < end; ++index) {
    if (cells_.contains(index)) continue;
    Vec2 place(index % lanes_);
    place[scroller.axis] = static_cast<float>(index / lanes_);
    cells_[index] = make_(index).Size(cell_.x, cell_.y).Pin(Anchor::TopLeft, place * step).AttachTo(Owner());
  }
}

View ui::Scroll(Axis axis, View content) {
  const View window = Stack({content}).Clip().With<ScrollView>(axis).FillWidth();
  Widget::Of(window.Object()).Edit().scrolls = axis;
  return axis == kVertical ? window.FillHeight() : window;
}

View ui::LazyScroll(Axis axis, Vec2 cell, float gap, int lanes) {
  // At least one lane, because `LazyList` divides by their number.
  return Scroll(axis, View().With<LazyList>(cell, gap, std::max(1, lanes)));
}

}  // namespace engine
