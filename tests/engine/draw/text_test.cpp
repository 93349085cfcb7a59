/*
 * Checks how text is laid out: where lines break, how the size shrinks to fit, how markup tags
 * nest, and what becomes of bad bytes and missing letters. The tests build a TextLayout and read
 * its letters; Lines joins them into one string, so that an expected layout can be written as
 * plain text.
 */
#include "engine/draw/text.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace engine {
namespace {

class Typesetting : public testing::Test {
 protected:
  /// The letters, with a slash between lines.
  static std::u32string Lines(const TextLayout& layout) {
    std::u32string lines;
    for (const TextLayout::Letter* last = nullptr; const TextLayout::Letter& letter : layout.Letters()) {
      // A change of y between neighbours marks a new line. Spaces are not among the letters, so
      // they are missing from the result.
      if (last && last->position.y != letter.position.y) lines += U'/';
      lines += letter.code;
      last = &letter;
    }
    return lines;
  }

  Engine engine;
};

// The last two cases break earlier than the width demands: a full stop may not start a line and an
// opening bracket may not end one.
TEST_F(Typesetting, BreaksLinesWhereAReaderWould) {
  // Japanese characters are as wide as the size, so four fit a line.
  const std::pair<std::string, std::u32string> cases[] = {
      {"one two six", U"one/two/six"},
      {"a b\nc", U"ab/c"},
      {"WWWWWW", U"WWWW/WW"},
      {"あいうえおか", U"あいうえ/おか"},
      {"あいうえ。お", U"あいう/え。お"},
      {"あいう「え」", U"あいう/「え」"},
  };
  for (const auto& [text, lines] : cases) {
    const TextLayout layout(text, {.size = 20, .wrap = true}, {text[0] == 'o' ? 60 : 80, 0});
    EXPECT_EQ(Lines(layout), lines) << text;
    EXPECT_FALSE(layout.Overflows()) << text;
  }
}

TEST_F(Typesetting, ShrinksToFitButNoFurtherThanAllowed) {
  const TextStyle style{.size = 40, .wrap = true, .minSize = 20};
  const Vec2 natural = TextLayout("Championship", style).Size();
  EXPECT_EQ(TextLayout("Championship", style, natural).Style().size, 40);

  const TextLayout shrunk("Championship", style, {natural.x * 0.7f, 200});
  EXPECT_EQ(shrunk.LineCount(), 1);
  EXPECT_NEAR(shrunk.Style().size, 27.5f, 1);

  const TextLayout cramped("Championship", style, {natural.x * 0.3f, 30});
  // A single line would need a size of about 12, below the least size of 20, so the text stays at
  // 20 and runs over.
  EXPECT_TRUE(cramped.Overflows());
  EXPECT_EQ(cramped.Style().size, 20);
}

TEST_F(Typesetting, TagsNestAndUnknownOnesStayText) {
  const std::string text = "<color=\"red\">a<color=#00FF00><size=30>b</size></color><b>c</color><i>d</b></i></i><x>";
  const TextLayout layout(text, {.weight = FontWeight::Bold});
  ASSERT_EQ(Lines(layout), U"abcd<x>");
  const auto& letters = layout.Letters();
  EXPECT_GT(letters[0].color.value().r, letters[0].color.value().g);
  EXPECT_EQ(letters[1].color, Color::Hex(0x00FF00));
  EXPECT_EQ(letters[1].size, 30);
  EXPECT_EQ(letters[2].color, letters[0].color);
  // The base weight is already Bold, so the tag goes one step further.
  EXPECT_EQ(letters[2].weight, FontWeight::Black);
  EXPECT_TRUE(letters[3].slanted && !letters[3].color);
  EXPECT_EQ(StripMarkup(text), "abcd<x>");
  EXPECT_EQ(Lines(TextLayout("<b>a", {.markup = false})), U"<b>a");
}

TEST_F(Typesetting, SurvivesBadBytesAndReportsMissingLetters) {
  // Each broken sequence becomes one question mark, whatever its length: a stray byte, an overlong
  // zero, a surrogate and a character cut short.
  EXPECT_EQ(Lines(TextLayout("p\xFFq\xC0\x80r\xED\xA0\x80s\xE3\x81", {})), U"p?q?r?s?");
  EXPECT_TRUE(FontCovers("Tiếng Việt, Português, ¡Español!, 日本語"));
  EXPECT_FALSE(FontCovers("ไทย"));
  EXPECT_TRUE(TextLayout("aไ", {}).HasMissingGlyphs());
}

}  // namespace
}  // namespace engine
