// The two passes of layout. Measuring asks how large a widget would like to be within a width; arranging tells it how
// large it is, and has it place its children.
#include <numeric>

#include "engine/ui/widget.h"

namespace engine {
namespace {

using Flow = LayoutRules::Flow;

constexpr Axis kAxes[] = {kHorizontal, kVertical};
// Each widget remembers its last few measurements, keyed by width limit, because one layout asks
// the same widget several times at different limits.
constexpr std::size_t kMeasurementsKept = 4;

Axis Across(Axis axis) { return axis == kHorizontal ? kVertical : kHorizontal; }
Vec2 Total(const Insets& insets) { return {insets.left + insets.right, insets.top + insets.bottom}; }

// The y axis points up, so the bottom inset raises the minimum and the top inset lowers the
// maximum.
Rect Inside(const Rect& rect, const Insets& insets) {
  return {rect.min + Vec2(insets.left, insets.bottom), rect.max - Vec2(insets.right, insets.top)};
}

/// -1, 0 or 1 along each axis.
Vec2 SideOf(Anchor anchor) {
  // The anchors must stay numbered row by row from the top left, three to a row. Index 0 gives
  // (-1, 1), the top left; index 5 gives (1, 0), the middle of the right edge.
  const int index = static_cast<int>(anchor);
  return {index % 3 - 1, 1 - index / 3};
}

/// The share of the spare room that comes first.
float LeadOf(Align align) { return align == Align::Center ? 0.5f : align == Align::End ? 1.0f : 0.0f; }

/// The coordinate that lies `distance` from the left or the top.
float FromStart(const Rect& rect, Axis axis, float distance) {
  // Distances along a column run downwards while y runs upwards, hence the subtraction.
  return axis == kHorizontal ? rect.min.x + distance : rect.max.y - distance;
}

// Three children with a gap of 10 need 20. The test also covers an empty list, where the unsigned
// `count - 1` would wrap round to a huge number.
float Gaps(std::size_t count, float gap) { return count > 1 ? static_cast<float>(count - 1) * gap : 0; }

bool IsPinned(const Widget* widget) { return widget->Rules().pin.has_value(); }

}  // namespace

Vec2 Widget::PaddingSize() const { return Total(rules_.padding); }

// Stacks and grids have no flow axis, and callers take the empty result as the sign to skip the
// sharing of length.
std::optional<Axis> Widget::FlowAxis() const {
  if (rules_.flow == Flow::Row) return kHorizontal;
  if (rules_.flow == Flow::Column) return kVertical;
  return {};
}

// A fixed size rules out growth. An explicit weight comes before `fill`, which counts as a weight
// of 1.
float Widget::GrowthAlong(Axis axis) const {
  if (rules_.size[axis]) return 0;
  return rules_.grow > 0 ? rules_.grow : rules_.fill[axis] ? 1.0f : 0.0f;
}

Widget::Measurement Widget::Measure(float widthLimit) {
  // The limit that counts is the widget's own fixed width, or else the offer cut to `maxWidth`. It
  // is also the key of the cache, so different offers above `maxWidth` share one entry.
  const float limit = rules_.size[kHorizontal].value_or(std::min(widthLimit, rules_.maxWidth));
  if (rules_.size[kHorizontal] && rules_.size[kVertical]) return {limit, {limit, *rules_.size[kVertical]}};
  for (const Measurement& known : measurements_) {
    if (known.limit == limit) return known;
  }

  Measurement result{limit};
  // Content that scrolls sideways may be as wide as it likes. Otherwise the padding comes off
  // first, and at least 1 is left so that children never get a zero or negative limit.
  const float innerLimit = rules_.scrolls == kHorizontal ? kUnlimited : std::max(1.0f, limit - PaddingSize().x);
  Widgets children = ActiveChildren();
  // Pinned children are placed against the finished rectangle and so have no say in its size.
  std::erase_if(children, IsPinned);
  result.size = MeasureChildren(children, innerLimit);
  for (const Axis axis : kAxes) {
    result.shrinks[axis] = rules_.flow != Flow::Grid && std::ranges::any_of(children, [&](Widget* child) {
                             return child->Measure(innerLimit).shrinks[axis];
                           });
  }
  if (const auto* content = Owner().Get<WidgetContent>()) {
    const Vec2 natural = content->NaturalSize(innerLimit);
    for (const Axis axis : kAxes) {
      result.size[axis] = std::max(result.size[axis], natural[axis]);
      result.shrinks[axis] |= content->CanShrink();
    }
  }
  // Along its scrolling axis a widget asks for no room beyond its padding and accepts whatever it
  // gets, since the content can move inside it.
  if (rules_.scrolls) {
    result.size[*rules_.scrolls] = 0;
    result.shrinks[*rules_.scrolls] = true;
  }
  // The order matters: the limit includes the padding, so the padding is added before the cut, and
  // fixed sizes come last to override both. With a limit of 200, content of 260 and padding of 20
  // in all, a widget that can shrink reports 200 and one that cannot reports 280.
  result.size += PaddingSize();
  if (result.shrinks[kHorizontal]) result.size.x = std::min(result.size.x, limit);
  for (const Axis axis : kAxes) {
    if (!rules_.size[axis]) continue;
    result.size[axis] = *rules_.size[axis];
    result.shrinks[axis] = false;
  }

  // The oldest entry goes first, which keeps the list at four at most.
  if (measurements_.size() == kMeasurementsKept) measurements_.erase(measurements_.begin());
  return measurements_.emplace_back(result);
}

Vec2 Widget::MeasureChildren(const Widgets& children, float widthLimit) {
  if (children.empty()) return {};
  if (rules_.flow == Flow::Grid) {
    // The division rounds up: 7 children in 3 columns take 3 rows. `columns` must not be zero. The
    // width counts all columns even when there are fewer children, so 3 cells of 50 with gaps of
    // 10 measure 170.
    const Vec2 cells(rules_.columns, (static_cast<int>(children.size()) + rules_.columns - 1) / rules_.columns);
    return cells * (rules_.cell + rules_.gap) - rules_.gap;
  }

  const std::optional<Axis> axis = FlowAxis();
  Vec2 size{};
  float length = 0, weights = 0, lengthPerWeight = 0;
  for (Widget* child : children) {
    const Vec2 margin = Total(child->rules_.margin);
    const Vec2 wanted = child->Measure(widthLimit - margin.x).size + margin;
    size = {std::max(size.x, wanted.x), std::max(size.y, wanted.y)};
    if (!axis) continue;
    // Growing children divide length strictly by weight, so the neediest one sets the length per
    // unit of weight. If one of weight 1 wants 30 and one of weight 2 wants 100, the unit is 50
    // and the two together ask for 150.
    if (const float weight = child->GrowthAlong(*axis); weight > 0) {
      weights += weight;
      lengthPerWeight = std::max(lengthPerWeight, wanted[*axis] / weight);
    } else {
      length += wanted[*axis];
    }
  }
  if (axis) size[*axis] = length + weights * lengthPerWeight + Gaps(children.size(), rules_.gap[*axis]);

  // A row that has to be narrower than it would like may get higher, as its texts wrap.
  if (axis == kHorizontal && size.x > widthLimit) {
    // The heights so far were measured with the whole limit on offer to each child. Sharing out
    // the width as arranging will do shows how narrow each child really gets, and the tallest at
    // that width decides. The width itself stays as wanted; `Measure` cuts it if something can
    // shrink.
    const std::vector<float> widths = ShareLength(children, kHorizontal, {widthLimit, kUnlimited});
    for (std::size_t i = 0; i < children.size(); ++i) size.y = std::max(size.y, children[i]->Measure(widths[i]).size.y);
  }
  return size;
}

// Its length along one axis when it is offered `room`. `width` is the limit on its width, or the width that it got.
float Widget::ExtentWithin(Axis axis, float room, float width, bool stretch) {
  // A fixed size comes first, then filling the room, then the measured wish. Unlimited room cannot
  // be filled, so there even a stretched child falls back to its wish.
  if (rules_.size[axis]) return *rules_.size[axis];
  if ((stretch || rules_.fill[axis]) && room != kUnlimited) {
    const float filled = std::max(0.0f, room - Total(rules_.margin)[axis]);
    return axis == kHorizontal ? std::min(filled, rules_.maxWidth) : filled;
  }
  const Measurement wanted = Measure(width);
  // A child that cannot shrink keeps its length and overflows the room.
  return wanted.shrinks[axis] ? std::min(wanted.size[axis], std::max(0.0f, room)) : wanted.size[axis];
}

Vec2 Widget::SizeWithin(Vec2 room, bool stretch) {
  // The width is settled first because the height depends on it, as with wrapped text.
  const float width = ExtentWithin(kHorizontal, room.x, room.x, stretch);
  return {width, ExtentWithin(kVertical, room.y, width, stretch)};
}

// Spare room goes to the children that grow. Missing room is taken from those that can shrink, by their length.
std::vector<float> Widget::ShareLength(const Widgets& children, Axis axis, Vec2 room) const {
  std::vector<float> lengths;
  std::vector<bool> shrinks;
  float spare = room[axis] - Gaps(children.size(), rules_.gap[axis]);
  float weights = 0, shrinkable = 0;
  for (Widget* child : children) {
    const bool stretch = rules_.across == Align::Stretch;
    // In a column, a child's height is only known once its width is, so the width is worked out
    // before measuring.
    const Measurement wanted =
        child->Measure(axis == kHorizontal ? room.x : child->ExtentWithin(kHorizontal, room.x, room.x, stretch));
    const float weight = child->GrowthAlong(axis);
    // A growing child starts from nothing and lives on spare room alone; what it wanted is not set
    // aside here.
    lengths.push_back(weight > 0 ? 0 : wanted.size[axis]);
    shrinks.push_back(wanted.shrinks[axis]);
    weights += weight;
    spare -= lengths.back();
    if (shrinks.back()) shrinkable += lengths.back();
  }
  for (std::size_t i = 0; i < children.size(); ++i) {
    // With 150 to spare, weights of 1 and 2 receive 50 and 100.
    if (spare > 0 && weights > 0) lengths[i] += spare * children[i]->GrowthAlong(axis) / weights;
    // Shrinking is proportional: if lengths of 100 and 200 must lose 100 together, both are
    // multiplied by 2/3. Once the shrinkable children are down to zero, any remaining shortage
    // overflows.
    if (spare < 0 && shrinks[i] && shrinkable > 0) lengths[i] *= std::max(0.0f, 1 + spare / shrinkable);
  }
  return lengths;
}

void Widget::Place(Vec2 center, Vec2 size) {
  // The position is set outside `Arrange`, which returns early for an unchanged size; a child that
  // only moves would otherwise stay where it was.
  Owner().layoutOrigin = center;
  Arrange(size);
}

void Widget::Arrange(Vec2 size) {
  // An unchanged size skips the whole subtree, so after a change inside it `arranged_` has to be
  // false for the children to be placed again.
  if (arranged_ && size == size_) return;
  size_ = size;
  arranged_ = true;
  const Rect inner = Inside(PlacedRect(), rules_.padding);
  Widgets flowing;
  for (Widget* child : ActiveChildren()) {
    if (rules_.flow == Flow::Stack || IsPinned(child)) {
      ArrangeAlone(*child, inner);
    } else {
      flowing.push_back(child);
    }
  }
  if (rules_.reversed) std::ranges::reverse(flowing);
  if (rules_.flow == Flow::Grid) ArrangeGrid(flowing, inner);
  if (const auto axis = FlowAxis()) ArrangeLine(flowing, *axis, inner);
}

void Widget::ArrangeAlone(Widget& child, const Rect& inner) {
  const LayoutRules& rules = child.rules_;
  // A pinned child is placed against the whole rectangle, padding included; the others keep inside
  // the padding.
  const Rect area = rules.pin ? PlacedRect() : inner;
  Vec2 room = area.Size();
  Vec2 side = SideOf(rules.pin.value_or(Anchor::Center));
  const bool scrolled = rules_.scrolls && !rules.pin;
  // What hangs out of its parent, as a badge or a caption does, is not bound by its parent's size.
  const bool hangsOut = (side.x != 0 && rules.inset.x < 0) || (side.y != 0 && rules.inset.y < 0);
  for (const Axis axis : kAxes) {
    if (hangsOut && !rules.fill[axis]) room[axis] = kUnlimited;
  }
  // Unlimited room along the scrolling axis lets the content keep its full length, while the
  // stretch passed below makes it fill the other axis.
  if (scrolled) room[*rules_.scrolls] = kUnlimited;
  const Vec2 size = child.SizeWithin(room, scrolled);
  // A short row stays in the middle of its window; everything else starts at the top or the left.
  if (scrolled && rules_.scrolls == kVertical) side.y = 1;
  if (scrolled && rules_.scrolls == kHorizontal && size.x > area.Size().x) side.x = -1;

  // In an area 100 wide, a child of 20 with side 1 has its centre at 50 + 40 = 90, so it touches
  // the right edge.
  Vec2 center = area.Center() + side * (area.Size() - size) * 0.5f;
  for (const Axis axis : kAxes) {
    if (rules.fill[axis] && !scrolled) {
      center[axis] = Inside(area, rules.margin).Center()[axis];
    } else {
      // At an edge the inset points inwards, so 10 at the right edge moves the child 10 to the
      // left and a negative one pushes it out. On a centred axis it is a plain offset.
      center[axis] += side[axis] == 0 ? rules.inset[axis] : -side[axis] * rules.inset[axis];
    }
  }
  child.Place(center, size);
}

void Widget::ArrangeLine(const Widgets& children, Axis axis, const Rect& inner) {
  const Axis cross = Across(axis);
  const Vec2 room = inner.Size();
  const std::vector<float> lengths = ShareLength(children, axis, room);
  float gap = rules_.gap[axis];
  const float spare = room[axis] - std::accumulate(lengths.begin(), lengths.end(), Gaps(children.size(), gap));
  // Stretching along the line widens the gaps, not the children: 60 to spare among three children
  // adds 30 to each of the two gaps.
  if (rules_.along == Align::Stretch && spare > 0 && children.size() > 1) gap += spare / Gaps(children.size(), 1);

  // When the children overflow, `spare` is negative, so a centred line sticks out equally at both
  // ends and one aligned to the end sticks out at the start.
  float distance = spare * LeadOf(rules_.along);
  for (std::size_t i = 0; i < children.size(); ++i) {
    Widget& child = *children[i];
    Vec2 size, center;
    size[axis] = lengths[i];
    // A row passes the width the child has just been given, since its height follows from that.
    size[cross] = child.ExtentWithin(cross, room[cross], axis == kHorizontal ? lengths[i] : room.x,
                                     rules_.across == Align::Stretch);
    // A child that fills the breadth is centred, which splits evenly whatever its margins or
    // `maxWidth` leave over.
    const bool centred = child.rules_.fill[cross] || rules_.across == Align::Stretch;
    const float lead = (room[cross] - size[cross]) * (centred ? 0.5f : LeadOf(rules_.across));
    center[axis] = FromStart(inner, axis, distance + size[axis] / 2);
    center[cross] = FromStart(inner, cross, lead + size[cross] / 2);
    child.Place(center, size);
    distance += lengths[i] + gap;
  }
}

void Widget::ArrangeGrid(const Widgets& children, const Rect& inner) {
  const Vec2 step = rules_.cell + rules_.gap;
  const float width = static_cast<float>(rules_.columns) * step.x - rules_.gap.x;
  // The grid is centred sideways and hangs from the top. Three cells of 50 with gaps of 10 are 170
  // wide, so the first centre lies 60 left of the middle.
  const Vec2 first(inner.Center().x + (rules_.cell.x - width) / 2, inner.max.y - rules_.cell.y / 2);
  // A short last row keeps to the left unless told to go to the middle or the right.
  const int count = static_cast<int>(children.size());
  const int lastRow = (count - 1) / rules_.columns;
  // Seven children in three columns leave 2 cells empty in the last row; centring shifts that row
  // by one cell, and an odd number shifts it by a half.
  const int missing = (lastRow + 1) * rules_.columns - count;
  const float share = rules_.along == Align::Center ? 0.5f : rules_.along == Align::End ? 1.0f : 0.0f;
  int index = 0;
  for (Widget* child : children) {
    const int row = index / rules_.columns;
    Vec2 cell(index % rules_.columns, -row);
    if (row == lastRow) cell.x += share * static_cast<float>(missing);
    child->Place(first + cell * step, child->SizeWithin(rules_.cell, true));
    ++index;
  }
}

}  // namespace engine
