/*
 * Changes the case of UTF-8 text by decoding it to code points, collecting pointers to the
 * characters outside markup tags and rewriting those in place before encoding the text again. One
 * table of ranges serves both directions, and a character counts as a cased letter when the two
 * directions give different results for it. Letters outside the table pass through unchanged and
 * end a word in title case.
 */
#include "foundation/localization/letter_case.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/utf8.h"

namespace brawlora {
namespace {

/// Capitals from `first` to `last`, every `step`th; each has its small letter `distance` further on.
struct CaseRange {
  // A step of 2 suits blocks where capitals and small letters alternate: counting from Ā (U+0100),
  // Ă (U+0102) is a capital and ā (U+0101) is not.
  char32_t first, last, step, distance;
};

// The gap between Ö and Ø keeps × (U+00D7) from being taken for a capital, and with it ÷, which
// lies 32 further on.
constexpr CaseRange kCaseRanges[] = {
    {U'A', U'Z', 1, 32}, {U'À', U'Ö', 1, 32}, {U'Ø', U'Þ', 1, 32}, {U'Ā', U'Į', 2, 1},
    {U'Ŋ', U'Ŷ', 2, 1},  {U'Ơ', U'Ơ', 1, 1},  {U'Ư', U'Ư', 1, 1},  {U'Ạ', U'Ỹ', 2, 1},
};

bool Holds(const CaseRange& range, char32_t capital) {
  return capital >= range.first && capital <= range.last && (capital - range.first) % range.step == 0;
}

char32_t Lower(char32_t letter) {
  for (const CaseRange& range : kCaseRanges) {
    if (Holds(range, letter)) return letter + range.distance;
  }
  return letter;
}

char32_t Upper(char32_t letter) {
  for (const CaseRange& range : kCaseRanges) {
    // For a character below `distance` the unsigned subtraction wraps to a value far above every
    // range, so nothing matches.
    if (Holds(range, letter - range.distance)) return letter - range.distance;
  }
  return letter;
}

bool HasCase(char32_t character) { return Lower(character) != Upper(character); }

/// The length of the markup tag with which the text starts, or 0.
std::size_t TagLength(std::u32string_view text) {
  // "<b>" gives 3, but "<3>" gives 0, since a digit cannot open a tag.
  if (text.size() < 3 || text[0] != U'<' || !(text[1] == U'/' || HasCase(text[1]))) return 0;
  const std::size_t close = text.find(U'>');
  return close == text.npos ? 0 : close + 1;
}

/// Calls `change` with the characters that are outside tags.
template <class Change>
std::string Recased(std::string_view text, Change change) {
  std::u32string characters = engine::DecodeUtf8(text);
  // These point into `characters`, which must therefore keep its size until `change` has run.
  std::vector<char32_t*> readable;
  for (std::size_t i = 0; i < characters.size();) {
    const std::size_t tag = TagLength(std::u32string_view(characters).substr(i));
    if (tag == 0) readable.push_back(&characters[i]);
    i += std::max<std::size_t>(tag, 1);
  }
  change(std::span(readable));
  return engine::EncodeUtf8(characters);
}

using Readable = std::span<char32_t*>;

void MakeLower(Readable characters) {
  for (char32_t* character : characters) *character = Lower(*character);
}

void Capitalise(Readable characters) {
  MakeLower(characters);
  // This is the first character and not the first letter, so "3 STARS" becomes "3 stars".
  if (!characters.empty()) *characters.front() = Upper(*characters.front());
}

}  // namespace

std::string ToUpperCase(std::string_view text) {
  return Recased(text, [](Readable characters) {
    for (char32_t* character : characters) *character = Upper(*character);
  });
}

std::string ToLowerCase(std::string_view text) { return Recased(text, MakeLower); }
std::string ToSentenceCase(std::string_view text) { return Recased(text, Capitalise); }

std::string ToTitleCase(std::string_view text) {
  const auto startsWord = [](const char32_t* c) { return HasCase(*c); };
  const auto continuesWord = [](const char32_t* c) { return HasCase(*c) || *c == U'\'' || (*c >= U'0' && *c <= U'9'); };
  const auto isSmall = [](const char32_t* c) { return Upper(*c) != *c; };
  return Recased(text, [&](Readable characters) {
    for (auto end = characters.begin(); end != characters.end();) {
      const auto begin = std::find_if(end, characters.end(), startsWord);
      end = std::find_if_not(begin, characters.end(), continuesWord);
      // A word without a small letter is left alone, so "HP bonus" becomes "HP Bonus". Tags are
      // not among these characters, so one inside a word does not split it.
      if (std::any_of(begin, end, isSmall)) Capitalise({begin, end});
    }
  });
}

}  // namespace brawlora
