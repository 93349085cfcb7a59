// The seven PvP leagues, from resources/tables/leagues.json.
#pragma once

#include <vector>

#include "foundation/data/league.h"

namespace brawlora::Leagues {

/// By `LuagueType`.
const std::vector<League>& All();

}  // namespace brawlora::Leagues
