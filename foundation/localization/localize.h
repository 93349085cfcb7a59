// Texts in the player's language, for code that puts them together itself. A text that should follow a change of
// language by itself goes into a widget as `kit::Words` instead.
#pragma once

#include <string>
#include <string_view>

#include "foundation/localization/key.h"

namespace brawlora {

/// A text of the layouts that has no `Key`: a row of resources/Localize/Captions/<area>.json, by its id ("area.name").
struct Caption {
  std::string id;
};

std::string Localize(Key key);
std::string Localize(const Caption& caption);

/// The text with every `placeholder` replaced: `Substitute(Localize(Key::CollectStar), "X", 12)`.
std::string Substitute(std::string text, std::string_view placeholder, std::string_view value);
std::string Substitute(std::string text, std::string_view placeholder, int value);

}  // namespace brawlora
