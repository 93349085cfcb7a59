// A league's name in the player's language: the text whose key is named like the league.
#pragma once

#include <string>

#include "foundation/data/enums.h"
#include "foundation/localization/key.h"

namespace brawlora {

Key LeagueKey(LuagueType league);
std::string LeagueName(LuagueType league);

}  // namespace brawlora
