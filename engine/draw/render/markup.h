// Reads UTF-8 text and its tags into letters that know how they look but not yet where they stand.
#pragma once

#include <string_view>
#include <vector>

#include "engine/draw/text.h"

namespace engine {

/// Bytes that are not UTF-8 become question marks. Of the control characters only the line feed is kept.
std::vector<TextLayout::Letter> ReadLetters(std::string_view text, const TextStyle& style);

}  // namespace engine
