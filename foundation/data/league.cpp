#include "foundation/data/league.h"

#include <algorithm>

#include "engine/core/random.h"

namespace brawlora {

bool League::Admits(RankID rank) const { return std::ranges::count(rankCanPlay, rank) > 0; }

int LeagueData::RandomPlayerOnline(int least, int most) { return Random().Range(least, most); }

int LeagueMatch::GetWinRateBot(int winRatePlayer) const {
  // How far the opponent's rate lies from the player's, both ends included: weak, normal, strong.
  constexpr std::pair<int, int> kLead[] = {{-9, -5}, {-5, 4}, {1, 4}};
  const auto [least, most] = kLead[ToIndex(typeOppnent)];
  return std::clamp(winRatePlayer + Random().Range(least, most + 1), 0, 100);
}

}  // namespace brawlora
