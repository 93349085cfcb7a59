// The look of the interface in one place: colours, type and spacing.
#pragma once

#include <algorithm>
#include <array>

#include "engine/core/color.h"
#include "engine/draw/text.h"
#include "foundation/prelude.h"

namespace brawlora {

/// Colour says what a button does: gold is the one main action of a screen, blue navigates, green buys, violet plays a
/// video, red alerts, grey is unavailable, and dark stays in the background.
enum class Tone { Primary, Secondary, Purchase, Video, Danger, Disabled, Dark };

namespace theme {

constexpr Color kInk = Color::Hex(0x0D0A22);
constexpr Color kNight = Color::Hex(0x171338);
constexpr Color kPanel = Color::Hex(0x272163);
constexpr Color kEdge = Color::Hex(0x5348B8);
constexpr Color kMuted = Color::Hex(0xB5AEE8);
constexpr Color kGold = Color::Hex(0xFFC531);
constexpr Color kBlue = Color::Hex(0x3F8CFF);
constexpr Color kGreen = Color::Hex(0x45D65F);
constexpr Color kViolet = Color::Hex(0xB44DFF);
constexpr Color kRed = Color::Hex(0xFF3D5E);
constexpr Color kGrey = Color::Hex(0x6E6B8C);
constexpr Color kKi = Color::Hex(0x35E6FF);
constexpr Color kHealth = Color::Hex(0x8CF04A);
constexpr Color kEmber = Color::Hex(0xFF8A3C);
constexpr Color kDusk = Color::Hex(0xF2637E);
constexpr Color kSun = Color::Hex(0xFFD9A0);
/// From the first tier to the tenth.
constexpr std::array<Color, 10> kSoulTiers{
    Color::Hex(0xA6A9C4), Color::Hex(0x62DB62), Color::Hex(0x2BD9BE), Color::Hex(0x3F9BFF), Color::Hex(0x7D6BFF),
    Color::Hex(0xC655FF), Color::Hex(0xFF62BE), Color::Hex(0xFF4550), Color::Hex(0xFFC531), Color::Hex(0xE4FBFF)};

constexpr Color Lighter(Color color, float by = 0.4f) { return Mix(color, kWhite, by); }
/// Shadows lean toward violet, not black.
constexpr Color Darker(Color color, float by = 0.4f) { return Mix(color, Color::Hex(0x1A0C45), by); }

/// Titles, buttons and bars lean by this many degrees.
constexpr float kLean = 10;
constexpr float kGapSmall = 8;
constexpr float kGap = 16;
constexpr float kGapLarge = 24;
/// Between the screen's edge and what stands there.
constexpr float kMargin = 24;
/// The band of a page that holds its back button, title and wallets.
constexpr float kHeaderHeight = 88;

constexpr Vec2 kSmallButton{160, 50};
constexpr Vec2 kButton{230, 66};
constexpr Vec2 kLargeButton{330, 86};

/// A text style with ways to vary it: `theme::kBody.Left().Colored(theme::kGold)`.
struct Type : TextStyle {
  /// Shown in capitals, whatever is written to the label.
  bool capitals = false;

 private:
  // Ahead of its callers: clang evaluates a constant only with what it has read so far.
  template <class Change>
  constexpr Type With(Change change) const {
    Type type = *this;
    change(type);
    return type;
  }

 public:
  constexpr Type Sized(float newSize) const {
    Type type = *this;
    type.size = newSize;
    return outline > 0 ? type.Outlined() : type;
  }
  constexpr Type Outlined() const {
    return With([](Type& type) {
      type.outline = std::min(4.5f, type.size * 0.075f + 0.8f);
      type.drop = type.size * 0.07f;
      type.outlineColor = kInk;
    });
  }
  constexpr Type Colored(Color top, std::optional<Color> bottom = {}) const {
    return With([&](Type& type) {
      type.color = top;
      type.bottomColor = bottom;
    });
  }
  constexpr Type Golden() const { return Colored(Color::Hex(0xFFF3A0), Color::Hex(0xFFA022)); }
  constexpr Type Left() const {
    return With([](Type& type) { type.align = TextAlign::Left; });
  }
  constexpr Type Right() const {
    return With([](Type& type) { type.align = TextAlign::Right; });
  }
  constexpr Type Wrapped(bool on = true) const {
    return With([&](Type& type) { type.wrap = on; });
  }
  constexpr Type Capitals(bool on = true) const {
    return With([&](Type& type) { type.capitals = on; });
  }
  constexpr Type Slanted(bool on = true) const {
    return With([&](Type& type) { type.slanted = on; });
  }
  /// For anything that a player wrote: tags are shown as they stand.
  constexpr Type Verbatim() const {
    return With([](Type& type) { type.markup = false; });
  }
};

/// Numbers and names: heavy, with an ink outline.
constexpr Type kValue = Type{{.size = 22}}.Outlined();
constexpr Type kHeading = kValue.Sized(26).Slanted().Capitals();
constexpr Type kTitle = kHeading.Sized(38);
constexpr Type kDisplay = kHeading.Sized(72).Golden();
/// Sentences. Both wrap.
constexpr Type kBody{{.size = 20, .weight = FontWeight::Bold, .wrap = true}};
constexpr Type kNote = kBody.Sized(16).Colored(kMuted);
/// The small cyan line over a group.
constexpr Type kOverline = Type{{.size = 15, .color = kKi, .letterSpacing = 1.5f}}.Capitals();

}  // namespace theme

}  // namespace brawlora
