// Between UTF-8 and single characters.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Removes the first character of a text that is not empty. Bytes that are not UTF-8 read as "?".
char32_t TakeCharacter(std::string_view& text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace engine
