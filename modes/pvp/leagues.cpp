#include "modes/pvp/leagues.h"

#include "engine/core/service.h"
#include "engine/services/table.h"

namespace brawlora::Leagues {
namespace {

League ReadLeague(const TableRow& row) {
  League league;
  league.luagueType = ReadEnum<LuagueType>(row["league"]);
  const std::vector<int> online = row["online"].Ints(2);
  league.minMaxFakeUserOnline = {online[0], online[1]};
  for (const TableRow& condition : row["conditions"].Rows()) {
    league.condition.push_back(
        {ReadEnum<ConditionType>(condition["type"]), condition["value"].Text(), condition.TextOr("value2", "")});
  }
  for (const TableRow& rank : row["ranks"].Rows()) league.rankCanPlay.push_back(ReadEnum<RankID>(rank));
  league.pointNeedToNextLuague = row["winsToNext"].Int(0);
  const TableRow gift = row["win"];
  league.giftMatch = {gift["pvpCoins"].Int(0), gift["coins"].Int(0), gift["points"].Int(0)};
  for (const TypeOppnent type : kEnum<TypeOppnent>.values) {
    const std::vector<float> range = row["opponents"][NameOf(type)].Floats(2);
    league.lstBgOppnentData.push_back({type, range[0], range[1]});
  }
  league.baseCoinGift = row["season"]["coins"].Int(0);
  league.baseCoinPvpGift = row["season"]["pvpCoins"].Float(0);
  return league;
}

struct LeagueTable {
  LeagueTable() {
    for (const TableRow& row : TableRow::Load("tables/leagues.json").Rows(kEnumCount<LuagueType>)) {
      rows.push_back(ReadLeague(row));
      if (ToIndex(rows.back().luagueType) + 1 != std::ssize(rows)) row["league"].Fail("is out of order");
    }
  }
  std::vector<League> rows;
};

}  // namespace

const std::vector<League>& All() { return Service<LeagueTable>().rows; }

}  // namespace brawlora::Leagues
