/*
 * Fits a text into its widget's padded rectangle and tells the widget layout how much room it
 * would like. `NaturalSize` measures without shrinking, while `Layout` sets the text in the room
 * really given and keeps the result for `TextRect` and `Draw`. A setter that changes text or style
 * has to drop that result.
 */
#include "engine/ui/label.h"

#include "engine/draw/painter.h"

namespace engine {
namespace {

/// Keeps a text that was given exactly its own size from shrinking over a rounding error.
constexpr float kSlack = 0.5f;

Rect InnerRect(const Widget& widget) {
  const Insets& padding = widget.Rules().padding;
  const Rect rect = widget.PlacedRect();
  return {rect.min + Vec2(padding.left, padding.bottom), rect.max - Vec2(padding.right, padding.top)};
}

}  // namespace

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

void Label::SetStyle(const TextStyle& style) {
  if (style == style_) return;
  style_ = style;
  Changed();
}

// Colours do not alter the text's measure, so the kept layout is dropped but the widget is not
// laid out again.
void Label::SetTextColor(Color textColor) {
  style_.color = textColor;
  style_.bottomColor.reset();
  layout_.reset();
}

void Label::SetFilter(Filter filter) {
  filter_ = filter;
  Changed();
}

void Label::Changed() {
  layout_.reset();
  Widget& widget = Widget::Of(Owner());
  // With both sizes fixed, the text has no say in the widget's size.
  if (!widget.Rules().size[kHorizontal] || !widget.Rules().size[kVertical]) widget.Invalidate();
}

Vec2 Label::NaturalSize(float widthLimit) const {
  if (text_.empty()) return {};
  TextStyle fullSize = style_;
  fullSize.minSize = 0;
  const bool wraps = style_.wrap && widthLimit != kUnlimited;
  return TextLayout(ShownText(), fullSize, {wraps ? widthLimit + kSlack : 0, 0}).Size();
}

const TextLayout& Label::Layout() const {
  const Vec2 room = InnerRect(Widget::Of(Owner())).Size();
  const Vec2 box = Vec2(std::max(0.0f, room.x), std::max(0.0f, room.y)) + kSlack;
  // The box is compared too, because the widget can change size without any setter of the label
  // being called.
  if (!layout_ || box != layoutBox_) {
    TextStyle shrinking = style_;
    // The smaller of the two, so a style of size 12 has 12 as its floor and not 14.
    if (shrinking.minSize <= 0) shrinking.minSize = std::min(kSmallestSize, style_.size);
    layout_.emplace(ShownText(), shrinking, box);
    layoutBox_ = box;
  }
  return *layout_;
}

Rect Label::TextRect() const {
  const Rect box = InnerRect(Widget::Of(Owner()));
  const Vec2 size = Layout().Size();
  const float side = style_.align == TextAlign::Left ? -1.0f : style_.align == TextAlign::Right ? 1.0f : 0.0f;
  // A text 120 wide in a box of 200 moves 40 to the left or right of the centre.
  return Rect::Around(box.Center() + Vec2(side * (box.Size().x - size.x) / 2, 0), size);
}

void Label::Draw(Painter& painter) const {
  if (text_.empty()) return;
  const Rect rect = TextRect();
  painter.DrawText(Layout(), {rect.min.x, rect.max.y});
}

}  // namespace engine
