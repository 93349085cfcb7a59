/*
 * Lays out text in three steps: the markup becomes letters, `LineBreaker` splits them into lines,
 * and the constructor places them. When the result does not fit, breaking is repeated at a smaller
 * scale until it does or the least size is reached. Measuring happens once, at full size, and the
 * scale is applied to the finished positions.
 */
#include "engine/draw/text.h"

#include <limits>

#include "engine/draw/render/font.h"
#include "engine/draw/render/markup.h"

namespace engine {
namespace {

using Letter = TextLayout::Letter;

/// Text laid out in a box of its own measured size must fit, whatever the rounding.
constexpr float kSlack = 0.05f;
constexpr float kShrinkStep = 0.96f;

constexpr std::u32string_view kNeverBeginsLine =
    U"、。，．・：；？！ー～…）」』】〕〉》％々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ,.!?:;)%";
constexpr std::u32string_view kNeverEndsLine = U"（「『【〔〈《(";

bool IsBlank(char32_t code) { return code == ' ' || code == U'\u3000' || code == '\n'; }
bool IsJapanese(char32_t code) { return (code >= 0x3000 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF); }

// A blank allows a break after it. Otherwise one side must be Japanese and neither character
// barred from its place: 漢|字 may part, 漢|、 and a|b may not.
bool MayBreakBetween(char32_t before, char32_t after) {
  if (IsBlank(before)) return true;
  return (IsJapanese(before) || IsJapanese(after)) && kNeverBeginsLine.find(after) == kNeverBeginsLine.npos &&
         kNeverEndsLine.find(before) == kNeverEndsLine.npos;
}

bool IsInFont(const Letter& letter) {
  return letter.code == '\n' || Font::Of(letter.weight).MeasureOf(letter.code).exists;
}

// Letters from `begin` up to, but not including, `end`.
struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;
  float width = 0;
  /// Of its largest letter.
  float size = 0;
};

struct Paragraph {
  std::vector<Line> lines;
  Vec2 size{};
  bool splitsWord = false;
};

/// Breaks letters into lines, all at their unshrunk size: shrinking the text is the same as widening its box.
class LineBreaker {
 public:
  // Keeps references to the letters and the style, which must outlive it. `pen_` gets one entry
  // more than there are letters, so that the end of the last one can be looked up.
  LineBreaker(const std::vector<Letter>& letters, const TextStyle& style) : letters_(letters), style_(style) {
    pen_.reserve(letters.size() + 1);
    pen_.push_back(0);
    for (std::size_t i = 0; i < letters.size(); ++i) {
      Font& font = Font::Of(letters[i].weight);
      const float kerning = i + 1 < letters.size() ? font.Kerning(letters[i].code, letters[i + 1].code) : 0;
      const float advance = font.MeasureOf(letters[i].code).advance + kerning;
      pen_.push_back(pen_.back() + advance * letters[i].size + style.letterSpacing);
    }
  }

  float Advance(std::size_t from, std::size_t to) const { return pen_[to] - pen_[from]; }

  Paragraph Break(float width) const {
    Paragraph paragraph;
    std::size_t begin = 0;
    // Where the line could last be broken; a value not beyond `begin` belongs to an earlier line
    // and no longer counts.
    std::size_t lastChance = 0;
    for (std::size_t i = 0; i < letters_.size(); ++i) {
      const char32_t code = letters_[i].code;
      if (code == '\n') {
        AddLine(paragraph, begin, i);
        begin = i + 1;
      } else if (style_.wrap && i > begin && !IsBlank(code)) {
        if (MayBreakBetween(letters_[i - 1].code, code)) lastChance = i;
        // Repeats because what moves to the new line may still be too wide. It then has no earlier
        // chance left and is cut just before letter `i`. Blanks never get here, so spaces may hang
        // over the edge.
        while (i > begin && Width(begin, i + 1) > width) {
          paragraph.splitsWord |= lastChance <= begin;
          const std::size_t end = lastChance > begin ? lastChance : i;
          AddLine(paragraph, begin, end, true);
          begin = end;
        }
      }
    }
    // Runs even with no letters left, so empty text has one line and a final newline adds an empty
    // one.
    AddLine(paragraph, begin, letters_.size());
    return paragraph;
  }

 private:
  float Width(std::size_t from, std::size_t to) const {
    // The spacing after the last letter is not part of the width.
    return to > from ? Advance(from, to) - style_.letterSpacing : 0;
  }

  void AddLine(Paragraph& paragraph, std::size_t begin, std::size_t end, bool wrapped = false) const {
    while (wrapped && end > begin && IsBlank(letters_[end - 1].code)) --end;
    // An empty line takes the style's size, or it would have no height.
    Line line{begin, end, Width(begin, end), begin == end ? style_.size : 0};
    for (std::size_t i = begin; i < end; ++i) line.size = std::max(line.size, letters_[i].size);
    paragraph.size = {std::max(paragraph.size.x, line.width), paragraph.size.y + line.size * style_.lineHeight};
    paragraph.lines.push_back(line);
  }

  const std::vector<Letter>& letters_;
  const TextStyle& style_;
  /// Where the pen would stand before each letter, were all on one line.
  std::vector<float> pen_;
};

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box) : style_(style) {
  const std::vector<Letter> letters = ReadLetters(text, style);
  hasMissingGlyphs_ = !std::ranges::all_of(letters, IsInFont);

  const auto limit = [](float side) { return side > 0 ? side + kSlack : std::numeric_limits<float>::infinity(); };
  const Vec2 room(limit(box.x), limit(box.y));
  // A size of 20 with a least size of 10 gives 0.5. With 1 the loop below runs once.
  const float leastScale = style.minSize > 0 && style.minSize < style.size ? style.minSize / style.size : 1;
  const LineBreaker breaker(letters, style);
  Paragraph paragraph;
  float scale = 1;
  // Tries 1, 0.96, 0.9216 and so on; the `max` makes the last try land exactly on the least scale,
  // which ends the loop.
  for (;; scale = std::max(scale * kShrinkStep, leastScale)) {
    // At a scale of 0.5, a box 100 wide holds what fills 200 at full size.
    paragraph = breaker.Break(room.x / scale);
    size_ = paragraph.size * scale;
    overflows_ = size_.x > room.x + kSlack || size_.y > room.y;
    // A word cut in two also calls for shrinking, even if the text fits.
    if (scale <= leastScale || !(overflows_ || paragraph.splitsWord)) break;
  }
  lineCount_ = int(paragraph.lines.size());
  style_.size *= scale;
  style_.outline *= scale;
  style_.drop *= scale;

  const float alignment = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Center ? 0.5f : 1;
  float top = 0;
  letters_.reserve(letters.size());
  for (const Line& line : paragraph.lines) {
    // Capitals and digits sit in the middle of the line, which is what looks centred on a button.
    const Vec2 start((paragraph.size.x - line.width) * alignment,
                     top - line.size * (style.lineHeight + Font::kCapHeight) / 2);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      // Blanks are dropped, but their advance is in `pen_`, so the gap stays.
      if (IsBlank(letters[i].code)) continue;
      Letter& placed = letters_.emplace_back(letters[i]);
      placed.position = (start + Vec2(breaker.Advance(line.begin, i), 0)) * scale;
      placed.size *= scale;
    }
    top -= line.size * style.lineHeight;
  }
}

// With markup off, the characters of tags are checked like any others.
bool FontCovers(std::string_view text) { return std::ranges::all_of(ReadLetters(text, {.markup = false}), IsInFont); }

}  // namespace engine
