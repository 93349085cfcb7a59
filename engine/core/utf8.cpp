/*
 * Decodes by peeling one character at a time off the front of a view, and encodes by choosing a
 * length from the size of each code.
 */
#include "engine/core/utf8.h"

#include <array>
#include <bit>
#include <cstdint>

namespace engine {

char32_t TakeCharacter(std::string_view& text) {
  constexpr std::array<char32_t, 5> kLeastOfLength{0, 0, 0x80, 0x800, 0x10000};
  const auto lead = std::uint8_t(text.front());
  const int length = std::countl_one(lead);
  text.remove_prefix(1);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return '?';

  char32_t code = lead & (0x7FU >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence stays in the text and is read as the next lead.
    if (text.empty() || std::countl_one(std::uint8_t(text.front())) != 1) return '?';
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // C0 80 decodes to 0, below the 0x80 that two bytes must reach, so overlong forms fail.
  return code < kLeastOfLength[length] || code > 0x10FFFF || surrogate ? '?' : code;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t code : characters) {
    const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // For one following byte, 0xFF80 >> 1 is 0x7FC0, and the cast keeps 0xC0.
    const unsigned lengthMark = following == 0 ? 0 : 0xFF80u >> following;
    text += static_cast<char>(lengthMark | code >> 6 * following);
    for (int left = following - 1; left >= 0; --left) text += static_cast<char>(0x80 | (code >> 6 * left & 0x3F));
  }
  return text;
}

}  // namespace engine
