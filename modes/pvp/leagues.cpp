#include "modes/pvp/leagues.h"

#include <algorithm>

#include "engine/core/service.h"
#include "engine/services/table.h"
#include "foundation/player/variable_system.h"

namespace brawlora::Leagues {
namespace {

constexpr int kCardsPerLeague = 3;

League ReadLeague(const TableRow& row) {
  League league;
  league.luagueType = ReadEnum<LuagueType>(row["league"]);
  const std::vector<int> online = row["online"].Ints(2);
  if (online[0] > online[1]) row["online"].Fail("has its bounds the wrong way round");
  league.minMaxFakeUserOnline = {online[0], online[1]};
  for (const TableRow& condition : row["conditions"].Rows()) {
    league.condition.push_back(
        {ReadEnum<ConditionType>(condition["type"]), condition["value"].Text(), condition.TextOr("value2", "")});
  }
  for (const TableRow& rank : row["ranks"].Rows()) league.rankCanPlay.push_back(ReadEnum<RankID>(rank));
  if (league.rankCanPlay.empty()) row["ranks"].Fail("admits no rank");
  league.pointNeedToNextLuague = row["winsToNext"].Int(0);
  const TableRow gift = row["win"];
  league.giftMatch = {gift["pvpCoins"].Int(0), gift["coins"].Int(0), gift["points"].Int(0)};
  for (const TypeOppnent type : kEnum<TypeOppnent>.values) {
    const TableRow field = row["opponents"][NameOf(type)];
    const std::vector<float> range = field.Floats(2);
    if (range[0] < 0 || range[0] > range[1]) field.Fail("is no range of factors");
    league.lstBgOppnentData.push_back({type, range[0], range[1]});
  }
  league.baseCoinGift = row["season"]["coins"].Int(0);
  league.baseCoinPvpGift = row["season"]["pvpCoins"].Float(0);
  return league;
}

RewardGiftCard ReadCards(const TableRow& row, LuagueType league, std::vector<float>& weights) {
  RewardGiftCard cards{.leagueType = league};
  for (const TableRow& card : row["cards"].Rows(kCardsPerLeague)) {
    TypeGiftCard gift{.typeCardGift = ReadEnum<TypeCardGiftBox>(card["kind"]),
                      .percentOpen = card["percent"].Int(0, 100)};
    const std::vector<int> range = card["range"].Ints(2);
    // A coin gift is drawn from a range whose top is never drawn; PvP coins are the first number.
    const bool coins = gift.typeCardGift == TypeCardGiftBox::Coin;
    if (range[0] < 1 || (coins ? range[0] >= range[1] : range[0] != range[1]))
      card["range"].Fail("is no range to draw from");
    gift.arrRandom = range;
    cards.typeGiftCard.push_back(gift);
    weights.push_back(card["weight"].Float(1));
  }
  return cards;
}

struct LeagueTable {
  LeagueTable() {
    for (const TableRow& row : TableRow::Load("tables/leagues.json").Rows(kEnumCount<LuagueType>)) {
      rows.push_back(ReadLeague(row));
      if (ToIndex(rows.back().luagueType) + 1 != std::ssize(rows)) row["league"].Fail("is out of order");
      cards.push_back(ReadCards(row, rows.back().luagueType, firstPicks.emplace_back()));
    }
  }
  std::vector<League> rows;
  std::vector<RewardGiftCard> cards;
  std::vector<std::vector<float>> firstPicks;
};

struct RankTable {
  RankTable() {
    const std::vector<TableRow> rows =
        TableRow::Load("tables/pvp_ranks.json").Rows(int(VariableSystem::lstRatioBP.size()));
    for (int place = 0; place < std::ssize(rows); ++place) {
      const TableRow& row = rows[std::size_t(place)];
      const RankID rank = ReadEnum<RankID>(row["rank"]);
      // A rank stands where its battle-power multiplier does, so that the opponent's level matches its power.
      if (VariableSystem::SetValueRank(rank) != place) row["rank"].Fail("is out of the order of the multipliers");
      const int least = row["bpMin"].Int(0), most = row["bpMax"].Int(least);
      if (place > 0 && (least < ladder.lstBpMin.back() || most < ladder.lstBpMax.back())) {
        row["bpMin"].Fail("falls below the rank before it");
      }
      ladder.lstRankId.emplace_back(NameOf(rank));
      ladder.lstBpMin.push_back(least);
      ladder.lstBpMax.push_back(most);
      ladder.lstRankRatio.push_back(row["ratio"].Float(0.1f));
    }
  }
  RankLadder ladder;
};

}  // namespace

const std::vector<League>& All() { return Service<LeagueTable>().rows; }

const std::vector<RewardGiftCard>& Cards() { return Service<LeagueTable>().cards; }

const std::vector<float>& FirstPickWeights(LuagueType league) {
  return Service<LeagueTable>().firstPicks[std::size_t(ToIndex(league))];
}

const RankLadder& Ranks() { return Service<RankTable>().ladder; }

Key Name(LuagueType league) {
  constexpr std::array<Key, kEnumCount<LuagueType>> kNames{Key::Beginner, Key::Amateur, Key::ProPlayer, Key::TopPlayer,
                                                           Key::Legend,   Key::God,     Key::AllAboves};
  return kNames[std::size_t(ToIndex(league))];
}

}  // namespace brawlora::Leagues
