/*
 * Puts the kit's buttons together from rows, stacks and painted faces. Those with a tone pass
 * through Faced, which fixes the size, keeps the content clear of the lip and attaches a
 * ButtonFace. That face looks up the button on its own object at each draw, so holding or
 * disabling it needs no notification.
 */
#include "foundation/ui/kit/buttons.h"

#include <glm/common.hpp>

#include "engine/draw/painter.h"
#include "foundation/ui/kit/paints.h"

namespace brawlora::kit {
namespace {

/// As shares of a button's height.
constexpr float kLabelSize = 0.46f;
constexpr float kIconSize = 0.66f;

View ButtonLabel(const Words& label, Vec2 size) { return Text(label, theme::kHeading.Sized(size.y * kLabelSize)); }

View Faced(Tone tone, float lean, const Views& content, Vec2 size, float sidePadding) {
  return Row(size.y * 0.12f, content)
      .Size(size.x, size.y)
      .Padding({sidePadding, 0, sidePadding, paints::ButtonLip(size.y)})
      .With<ButtonFace>(tone, lean);
}

}  // namespace

// Disabled overrides the tone, and a face with no button on its object keeps its tone and stays
// up. `lean_` is left out of the comparison because nothing changes it after construction;
// anything else that alters the picture has to be part of Look, or the old one stays.
void ButtonFace::Draw(Painter& painter) const {
  const auto* button = Owner().Get<engine::Button>();
  const Look look{glm::round(Widget::Of(Owner()).PlacedRect().Size()),
                  button && !button->interactable ? Tone::Disabled : tone, button && button->IsHeld()};
  if (look != painted_ || picture_.IsEmpty()) {
    picture_ = paints::Button(look.size, look.tone, look.down, lean_);
    painted_ = look;
  }
  painter.DrawPicture(picture_, Rect::Around({}, picture_.Size()));
}

View CustomButton(Tone tone, const Views& content, Handler handler, Vec2 size) {
  return Faced(tone, theme::kLean, content, size, size.y * 0.24f).OnClick(std::move(handler));
}

View Button(Tone tone, const Words& label, Handler handler, Vec2 size) {
  return CustomButton(tone, {ButtonLabel(label, size)}, std::move(handler), size);
}

View Button(Tone tone, const Art& icon, const Words& label, Handler handler, Vec2 size) {
  return CustomButton(tone, {Icon(icon, size.y * kIconSize), ButtonLabel(label, size)}, std::move(handler), size);
}

View PriceButton(Tone tone, const Words& label, const Art& currency, const Words& price, Handler handler, Vec2 size) {
  const View well = PriceLabel(currency, price, size.y * 0.3f)
                        .Padding({size.y * 0.12f, size.y * 0.05f})
                        .With<Face>(paints::LeaningPlate, Color::Hex(0x3A1400, 0.5f));
  // The price comes first in the tree, so that it is the label that binds, and is placed second.
  const View row = CustomButton(tone, {well, ButtonLabel(label, size * 0.85f)}, std::move(handler), size);
  Widget::Of(row.Object()).Edit().reversed = true;
  return row;
}

View IconButton(Tone tone, const Art& icon, Handler handler, float size) {
  return Faced(tone, theme::kLean, {Icon(icon, size * 0.72f)}, Vec2(size), 0).OnClick(std::move(handler));
}

// Edge offsets count inwards, so the negative one hangs the caption below the square with a gap of
// 1. At a size of 80 it is 144 wide, reaching 32 past each side and 25 below; the layout has to
// leave that room.
View ShortcutButton(const Art& icon, const Words& caption, Handler handler, float size) {
  constexpr float kCaptionHeight = 24;
  const View name = Text(caption, theme::kValue.Sized(16)).Size(size * kShortcutCaptionWidth, kCaptionHeight);
  return Faced(Tone::Dark, 0, {Icon(icon, size * 0.86f), name.Pin(Anchor::Bottom, {0, -kCaptionHeight - 1})},
               Vec2(size), 0)
      .OnClick(std::move(handler));
}

View LinkButton(const Words& label, Handler handler) {
  return Stack({Text(label, theme::kValue.Sized(20).Colored(theme::kMuted))})
      .Padding({18, 10})
      .OnClick(std::move(handler));
}

View CloseButton(Handler handler, float size) {
  return Stack({Icon("close", size * 0.78f)})
      .Size(size)
      .With<Face>(paints::Pill, theme::kRed)
      .OnClick(std::move(handler))
      .Shortcut(KeyCode::Escape);
}

// Only the width grows to 72; the icon keeps its share of 56, about 40.
View BackButton(Handler handler) {
  return IconButton(Tone::Secondary, "back", std::move(handler), 56).Width(72).Shortcut(KeyCode::Escape);
}

View Medallion(const Art& icon, Color color, float size) {
  return Stack({Icon(icon, size * 0.76f)}).Size(size).With<Face>(paints::Medallion, color);
}

}  // namespace brawlora::kit
