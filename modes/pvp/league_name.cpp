#include "modes/pvp/league_name.h"

#include <algorithm>

#include "foundation/localization/localize.h"

namespace brawlora {

Key LeagueKey(LuagueType league) {
  const std::span<const Key> keys = AllKeys();
  const auto found = std::ranges::find(keys, NameOf(league), KeyName);
  // Each league has a text of its own; the word "League" would stand in for one that had none.
  return found == keys.end() ? Key::League : *found;
}

std::string LeagueName(LuagueType league) { return Localize(LeagueKey(league)); }

}  // namespace brawlora
