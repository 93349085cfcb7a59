// The game as a whole. The program, the playtest tool and the tests all start it in this one way.
#pragma once

#include <string_view>

#include "foundation/prelude.h"

namespace brawlora {

constexpr std::string_view kGameTitle = "Brawlora";
/// One decimal number: the check for updates compares it as one.
constexpr std::string_view kGameVersion = "1.0";
/// Unless the setting "applicationIdentifier" names another; the event logger's address is chosen by it.
constexpr const char* kApplicationIdentifier = "org.brawlora.game";

/// Connects the layers, registers the two scenes and loads the menu. Call it once after creating the `Engine`.
void StartGame();

}  // namespace brawlora
