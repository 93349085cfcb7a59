// Text, broken into lines and ready to draw. It may carry the tags <color=#RRGGBB> (or a colour's name, quoted or not),
// <size=N>, <b> and <i>. Lines break at spaces, and between Japanese characters where that is allowed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class FontWeight { Bold, Black };

struct TextStyle {
  float size = 20;
  Color color = kWhite;
  /// When set, the letters shade from `color` at the top to this at the bottom.
  std::optional<Color> bottomColor{};
  FontWeight weight = FontWeight::Black;
  bool slanted = false;
  /// Width of the outline, and how far a copy of it drops below the letters.
  float outline = 0;
  float drop = 0;
  Color outlineColor = kBlack;
  float letterSpacing = 0;
  /// As a multiple of the size.
  float lineHeight = 1.25f;
  TextAlign align = TextAlign::Center;
  bool wrap = false;
  /// Text that does not fit its box shrinks, down to this size. 0: it never shrinks.
  float minSize = 0;
  /// False shows tags as they stand. Use it for anything that another player wrote.
  bool markup = true;

  bool operator==(const TextStyle&) const = default;
};

class TextLayout {
 public:
  TextLayout() = default;
  /// A side of `box` that is 0 sets no limit. Lines are aligned within the widest of them.
  TextLayout(std::string_view text, const TextStyle& style, Vec2 box = {});

  /// The outline and the drop reach beyond it.
  Vec2 Size() const { return size_; }
  /// It is larger than its box even at its smallest size.
  bool Overflows() const { return overflows_; }
  bool HasMissingGlyphs() const { return hasMissingGlyphs_; }
  int LineCount() const { return lineCount_; }
  /// The style as it came out: its size, outline and drop are smaller when the text had to shrink.
  const TextStyle& Style() const { return style_; }

  struct Letter {
    char32_t code = 0;
    float size = 0;
    FontWeight weight = FontWeight::Black;
    bool slanted = false;
    /// Set by a tag.
    std::optional<Color> color{};
    /// On the baseline, from the top left corner of the text.
    Vec2 position{};
  };
  /// In reading order, without blanks.
  const std::vector<Letter>& Letters() const { return letters_; }

 private:
  std::vector<Letter> letters_;
  TextStyle style_;
  Vec2 size_{};
  int lineCount_ = 0;
  bool overflows_ = false;
  bool hasMissingGlyphs_ = false;
};

/// The text as a reader sees it, without its tags.
std::string StripMarkup(std::string_view text);
/// Whether the font can show every character.
bool FontCovers(std::string_view text);

}  // namespace engine
