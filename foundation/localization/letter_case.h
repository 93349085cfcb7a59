// Upper and lower case for UTF-8 text in the game's languages, accented letters included. Markup tags are left alone.
#pragma once

#include <string>
#include <string_view>

namespace brawlora {

std::string ToUpperCase(std::string_view text);
std::string ToLowerCase(std::string_view text);
/// Lower case but for the first character.
std::string ToSentenceCase(std::string_view text);
/// Each word starts with a capital and goes on in lower case; words wholly in capitals stay so.
std::string ToTitleCase(std::string_view text);

}  // namespace brawlora
