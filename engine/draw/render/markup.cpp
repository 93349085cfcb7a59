/*
 * Turns text with tags for colour, size, bold and italic into letters that each carry their own
 * look, or strips the tags. `ReadLetters` keeps a list of open tags and works out the look afresh
 * from the base style whenever a tag comes by. Both ways in rely on `TakeTag`, so they agree on
 * what a tag is; whatever it refuses stays in the text as it was.
 */
#include "engine/draw/render/markup.h"

#include <array>
#include <charconv>

#include "engine/core/utf8.h"

namespace engine {
namespace {

// Counts both brackets, and limits how far a stray '<' is searched for its end.
constexpr std::size_t kLongestTag = 24;
constexpr float kLargestSize = 500;

/// In tones that can be read on a dark panel.
constexpr std::pair<std::string_view, std::uint32_t> kColorNames[] = {
    {"red", 0xFF5A72},    {"green", 0x5CE272},  {"lime", 0x8CF04A},   {"blue", 0x5FA8FF},   {"lightblue", 0xA8D8FF},
    {"cyan", 0x35E6FF},   {"aqua", 0x35E6FF},   {"teal", 0x2BD9BE},   {"purple", 0xC47BFF}, {"magenta", 0xFF6BE0},
    {"pink", 0xFF9ACB},   {"yellow", 0xFFD84A}, {"orange", 0xFF9A4A}, {"brown", 0xD19A66},  {"white", 0xFFFFFF},
    {"silver", 0xD0D2E6}, {"grey", 0xA6A9C4},   {"gray", 0xA6A9C4},   {"black", 0x0D0A22},
};

struct Tag {
  enum class Kind { Color, Size, Bold, Italic };
  Kind kind;
  bool closing = false;
  Color color{};
  float size = 0;
};

// Names are matched in lower case, which `TakeTag` sees to.
std::optional<Color> ColorNamed(std::string_view name) {
  for (const auto& [known, rgb] : kColorNames) {
    if (known == name) return Color::Hex(rgb);
  }
  return Color::Parse(name);
}

/// `inside` is what stands between the brackets, in lower case and without quotes or blanks.
std::optional<Tag> ParseTag(std::string_view inside) {
  const bool closing = inside.starts_with('/');
  if (closing) inside.remove_prefix(1);
  const std::string_view name = inside.substr(0, inside.find('='));
  // Without a '=' the name is the whole text, and the bound keeps `substr` from throwing.
  // "size=40" splits into "size" and "40".
  const std::string_view value = inside.substr(std::min(name.size() + 1, inside.size()));

  // Compared whole, so "b=1" is no tag.
  if (inside == "b") return Tag{Tag::Kind::Bold, closing};
  if (inside == "i") return Tag{Tag::Kind::Italic, closing};
  if (name == "color") {
    // A colour that cannot be read still makes a tag, and shows as white. A closing tag's colour
    // is never used.
    const std::optional<Color> color = closing ? kWhite : ColorNamed(value);
    return Tag{Tag::Kind::Color, closing, color.value_or(kWhite)};
  }
  if (name != "size") return std::nullopt;
  float size = 0;
  std::from_chars(value.data(), value.data() + value.size(), size);
  // A value that is no number leaves `size` at 0, so "<size=big>" stays plain text; written this
  // way, the test turns NaN away as well. "40px" reads as 40.
  if (!closing && !(size > 0)) return std::nullopt;
  return Tag{Tag::Kind::Size, closing, {}, std::min(size, kLargestSize)};
}

/// Takes the tag with which the text begins, if it does. An unknown tag is plain text.
std::optional<Tag> TakeTag(std::string_view& text) {
  if (!text.starts_with('<')) return std::nullopt;
  const std::size_t end = text.substr(0, kLongestTag).find('>');
  if (end == text.npos) return std::nullopt;
  std::string inside;
  // `<Color = "Red">` becomes "color=red".
  for (const char c : text.substr(1, end - 1)) {
    if (c != '"' && c != '\'' && c != ' ') inside += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
  }
  const std::optional<Tag> tag = ParseTag(inside);
  // The text moves on only for a known tag, so on refusal the caller still finds the '<' there.
  if (tag) text.remove_prefix(end + 1);
  return tag;
}

TextLayout::Letter LookOf(const TextStyle& style, const std::vector<Tag>& open) {
  TextLayout::Letter look{.size = style.size, .weight = style.weight, .slanted = style.slanted};
  // Oldest first, so that the newest tag of a kind wins. In "<size=40>a<size=60>b</size>c", the
  // sizes are 40, 60 and 40.
  for (const Tag& tag : open) {
    if (tag.kind == Tag::Kind::Color) look.color = tag.color;
    if (tag.kind == Tag::Kind::Size) look.size = tag.size;
    if (tag.kind == Tag::Kind::Bold) look.weight = FontWeight::Black;
    if (tag.kind == Tag::Kind::Italic) look.slanted = true;
  }
  return look;
}

}  // namespace

std::vector<TextLayout::Letter> ReadLetters(std::string_view text, const TextStyle& style) {
  std::vector<TextLayout::Letter> letters;
  letters.reserve(text.size());
  std::vector<Tag> open;
  TextLayout::Letter look = LookOf(style, open);
  while (!text.empty()) {
    if (const std::optional<Tag> tag = style.markup ? TakeTag(text) : std::nullopt) {
      if (!tag->closing) {
        open.push_back(*tag);
      } else if (const auto last = std::ranges::find(open.rbegin(), open.rend(), tag->kind, &Tag::kind);
                 last != open.rend()) {
        // The newest open tag of that kind goes, even if others were opened since: "<b><i></b>"
        // stays italic. With none open, the closing tag just vanishes. `base()` points one past a
        // reverse iterator's element, hence the `std::next`.
        open.erase(std::next(last).base());
      }
      look = LookOf(style, open);
      continue;
    }
    look.code = TakeCharacter(text);
    if (look.code == '\t') look.code = ' ';
    // Drops the other control characters, a carriage return among them.
    if (look.code >= ' ' || look.code == '\n') letters.push_back(look);
  }
  return letters;
}

std::string StripMarkup(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    if (TakeTag(text)) continue;
    // Going byte by byte is enough: in UTF-8 no byte of a longer character equals '<'.
    plain += text.front();
    text.remove_prefix(1);
  }
  return plain;
}

}  // namespace engine
