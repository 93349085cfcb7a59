// The game's typeface in its two weights: the measures of its letters, and their shapes at any size.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/draw/text.h"

namespace engine {

/// How much of each pixel a letter covers, in rows from the top.
struct GlyphMask {
  int width = 0;
  int height = 0;
  /// From the pen's place on the baseline to the top left corner, y up.
  Vec2 corner{};
  std::vector<std::uint8_t> coverage{};
};

/// Measures are shares of the size.
class Font {
 public:
  static constexpr float kCapHeight = 0.73f;

  /// Throws `InputError` when the file is missing or malformed.
  static Font& Of(FontWeight weight);
  explicit Font(FontWeight weight);
  ~Font();

  struct Measure {
    float advance = 0;
    bool exists = false;
  };
  const Measure& MeasureOf(char32_t code);
  float Kerning(char32_t left, char32_t right);
  /// Cropped to what it covers.
  GlyphMask Render(char32_t code, int pixelSize);

 private:
  class Face;
  /// Resizing a face empties its caches, so measuring has one to itself.
  std::unique_ptr<Face> measuring_;
  std::unique_ptr<Face> rendering_;
  FontWeight weight_;
  std::unordered_map<char32_t, Measure> measures_;
  std::unordered_map<char32_t, float> kernings_;
};

}  // namespace engine
