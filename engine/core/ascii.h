// Case in names that programs use. For the player's texts see the localisation, which knows accented letters.
#pragma once

#include <algorithm>
#include <string_view>

namespace engine {

constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, AsciiLower, AsciiLower);
}

}  // namespace engine
