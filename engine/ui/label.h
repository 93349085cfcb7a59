// A text in a widget's rectangle, centred from top to bottom. It asks for the room that the text needs, and shrinks to
// fit when it is given less.
#pragma once

#include <optional>
#include <string>

#include "engine/draw/drawable.h"
#include "engine/ui/widget.h"

namespace engine {

class Label : public Drawable, public WidgetContent {
 public:
  /// How far text shrinks when its style sets no `minSize`.
  static constexpr float kSmallestSize = 14;
  using Filter = std::string (*)(std::string_view);

  Label(std::string text, const TextStyle& style) : text_(std::move(text)), style_(style) {}

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);
  /// The colour of the letters. (`color` tints the outline too.)
  void SetTextColor(Color textColor);
  /// Every text passes through the filter on its way to the screen: for labels that are always in capitals.
  void SetFilter(Filter filter);
  std::string ShownText() const { return filter_ ? filter_(text_) : text_; }

  /// The text as it is set in the widget's present rectangle, and where it lies there.
  const TextLayout& Layout() const;
  Rect TextRect() const;

  void Draw(Painter& painter) const override;
  Vec2 NaturalSize(float widthLimit) const override;
  bool CanShrink() const override { return true; }

 private:
  void Changed();

  std::string text_;
  TextStyle style_;
  Filter filter_ = nullptr;
  mutable std::optional<TextLayout> layout_;
  mutable Vec2 layoutBox_{};
};

}  // namespace engine
