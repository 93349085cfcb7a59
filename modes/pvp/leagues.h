// The seven PvP leagues, from resources/tables/leagues.json, and the ladder of rank names by which the opponent maker
// turns a battle power into a rank, from resources/tables/pvp_ranks.json.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/data/league.h"
#include "foundation/data/rewards.h"
#include "foundation/localization/key.h"

namespace engine {
class TableRow;
}

namespace brawlora {

/// Four lists of equal length, weakest rank first: a rank's name, the battle powers that count as that rank, and the
/// multiplier from which an opponent's level is derived.
struct RankLadder {
  std::vector<std::string> lstRankId;
  std::vector<int> lstBpMin;
  std::vector<int> lstBpMax;
  std::vector<float> lstRankRatio;
};

namespace Leagues {

/// The two tables as read from their rows; a bad row throws an error that names its file, row and field.
struct Table {
  std::vector<League> rows;
  std::vector<RewardGiftCard> cards;
  std::vector<std::vector<float>> firstPicks;
};
Table ReadLeagues(const TableRow& leagues);
RankLadder ReadRanks(const TableRow& ranks);

/// By `LuagueType`.
const std::vector<League>& All();
/// The three gifts of the pick-a-card screen after a won match, by `LuagueType`. A coin gift is drawn from its first
/// number up to but not its second; a PvP-coin gift is its first number.
const std::vector<RewardGiftCard>& Cards();
/// The weights of the free first pick, one for each gift of the league.
const std::vector<float>& FirstPickWeights(LuagueType league);
const RankLadder& Ranks();
/// The league's name, in the player's language.
Key Name(LuagueType league);

}  // namespace Leagues
}  // namespace brawlora
