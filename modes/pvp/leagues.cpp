/*
 * Turns the rows of the league table into leagues, gift cards and pick weights, and keeps the
 * player's record for a league in the preferences. ReadLeagues fills three parallel vectors in one
 * pass, and the accessors return references into the Table that the LeagueTable service holds. Its
 * order check makes a league's index its position in all three, on which lookups by league depend.
 */
#include "modes/pvp/leagues.h"

#include <algorithm>

#include "engine/core/service.h"
#include "engine/services/store.h"
#include "engine/services/table.h"
#include "foundation/player/key_data.h"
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
  // Without an admitted rank, getRankClampRank would fall back to place 0 for this league.
  if (league.rankCanPlay.empty()) row["ranks"].Fail("admits no rank");
  league.pointNeedToNextLuague = row["winsToNext"].Int(0);
  const TableRow gift = row["win"];
  league.giftMatch = {gift["pvpCoins"].Int(0), gift["coins"].Int(0), gift["points"].Int(0)};
  // Walks the enum and not the row, so each opponent type gets a range. A range of 0.8 to 1.1 aims
  // the opponent at 80% to 110% of the player's power.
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
    // Coins from 100 to 200 pass, but 100 to 100 would leave nothing to draw. Another kind needs
    // two equal numbers, such as 5 and 5.
    if (range[0] < 1 || (coins ? range[0] >= range[1] : range[0] != range[1]))
      card["range"].Fail("is no range to draw from");
    gift.arrRandom = range;
    cards.typeGiftCard.push_back(gift);
    // Pushed in step with the gift, so that a weight and its card share an index.
    weights.push_back(card["weight"].Float(1));
  }
  return cards;
}

struct LeagueTable {
  Table table = ReadLeagues(TableRow::Load("tables/leagues.json"));
};

}  // namespace

Table ReadLeagues(const TableRow& leagues) {
  Table table;
  for (const TableRow& row : leagues.Rows(kEnumCount<LuagueType>)) {
    table.rows.push_back(ReadLeague(row));
    // The row is already pushed here, so the league of index 1 must find a size of 2.
    if (ToIndex(table.rows.back().luagueType) + 1 != std::ssize(table.rows)) row["league"].Fail("is out of order");
    // emplace_back returns the new, empty weight list, which ReadCards then fills in place.
    table.cards.push_back(ReadCards(row, table.rows.back().luagueType, table.firstPicks.emplace_back()));
  }
  return table;
}

const std::vector<League>& All() { return Service<LeagueTable>().table.rows; }

const std::vector<RewardGiftCard>& Cards() { return Service<LeagueTable>().table.cards; }

const std::vector<float>& FirstPickWeights(LuagueType league) {
  return Service<LeagueTable>().table.firstPicks[std::size_t(ToIndex(league))];
}

namespace {

std::string RecordKey(const char* key, int league) { return key + std::to_string(league); }

}  // namespace

int StoredMatches(int league) { return Prefs().GetInt(RecordKey(KeyData::keyCountMatchLeague, league)); }

int StoredWins(int league) { return Prefs().GetInt(RecordKey(KeyData::keyCountMatchWinLeague, league)); }

// Overwrites both totals; adding the latest match to them is up to the caller.
void StoreRecord(int league, int matches, int wins) {
  Prefs().SetInt(RecordKey(KeyData::keyCountMatchLeague, league), matches);
  Prefs().SetInt(RecordKey(KeyData::keyCountMatchWinLeague, league), wins);
}

Key Name(LuagueType league) {
  // Indexed by league, so the names must keep the enum's order.
  constexpr std::array<Key, kEnumCount<LuagueType>> kNames{Key::Beginner, Key::Amateur, Key::ProPlayer, Key::TopPlayer,
                                                           Key::Legend,   Key::God,     Key::AllAboves};
  return kNames[std::size_t(ToIndex(league))];
}

}  // namespace brawlora::Leagues
