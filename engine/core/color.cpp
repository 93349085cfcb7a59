/*
 * Converts colours from and to hexadecimal text.
 */
#include "engine/core/color.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/core/math.h"

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
  const bool hasAlpha = text.size() == 9;
  if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so "#12G456" ends early and is
  // refused.
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // Alpha is the lowest byte: "#FF000080" splits into FF0000 and 128/255.
  return hasAlpha ? Hex(value >> 8, static_cast<float>(value & 0xFF) / 255) : Hex(value);
}

std::string Color::ToHex() const {
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

}  // namespace engine
