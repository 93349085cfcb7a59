#include "engine/core/utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    const int length = std::countl_one(lead);
    char32_t code = lead & (0x7F >> length);
    int read = 1;
    for (; read < length && i < text.size() && IsContinuation(text[i]); ++read) code = code << 6 | (text[i++] & 0x3F);
    const bool whole = length == 0 || (length >= 2 && length <= 4 && read == length);
    characters += whole ? code : kReplacement;
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t code : characters) {
    const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    const unsigned lengthMark = following == 0 ? 0 : 0xFF80u >> following;
    text += static_cast<char>(lengthMark | code >> 6 * following);
    for (int left = following - 1; left >= 0; --left) text += static_cast<char>(0x80 | (code >> 6 * left & 0x3F));
  }
  return text;
}

}  // namespace engine
