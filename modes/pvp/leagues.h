// The seven PvP leagues, from resources/tables/leagues.json: what opens each, the heroes it admits, the opponents it
// sets, and what a won match, the cards after it and the season's close pay.
#pragma once

#include <array>
#include <vector>

#include "foundation/data/league.h"
#include "foundation/data/rewards.h"
#include "foundation/localization/key.h"

namespace engine {
class TableRow;
}

namespace brawlora {

namespace Leagues {

/// The table as read from its rows; a bad row throws an error that names its file, row and field.
struct Table {
  std::vector<League> rows;
  std::vector<RewardGiftCard> cards;
  std::vector<std::vector<float>> firstPicks;
};
Table ReadLeagues(const TableRow& leagues);

/// By `LuagueType`.
const std::vector<League>& All();
/// The three gifts of the pick-a-card screen after a won match, by `LuagueType`. A coin gift is drawn from its first
/// number up to but not its second; a PvP-coin gift is its first number.
const std::vector<RewardGiftCard>& Cards();
/// The weights of the free first pick, one for each gift of the league.
const std::vector<float>& FirstPickWeights(LuagueType league);
/// The league's name, in the player's language.
Key Name(LuagueType league);

/// The player's record in a league, by its number, as stored after each match; 0 before the first.
int StoredMatches(int league);
int StoredWins(int league);
/// Stores the record after a match.
void StoreRecord(int league, int matches, int wins);

}  // namespace Leagues
}  // namespace brawlora
