/*
 * Makes a computer opponent in two separate halves. The identity comes from a random-user reply or
 * is made up. The strength comes from Size, which scales the player's battle power by a random
 * factor of the league, picks a rank place for the result, draws a hero of that rank and solves
 * for the level that gives this power. Places index Ranks(), whose order ReadRanks ties to
 * VariableSystem::lstRatioBP, so the same place finds both a rank's row and its multiplier.
 */
#include "modes/pvp/opponent_maker.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/services/json.h"
#include "engine/services/table.h"
#include "foundation/core/random_tools.h"
#include "foundation/core/utils.h"
#include "foundation/data/character_data.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "modes/heroes/form_hero.h"

namespace brawlora::OpponentMaker {
namespace {

/// The made-up names' numbers: six digits.
constexpr int kFirstNumber = 100000, kLastNumber = 999999;
/// Players of these nations go by a given name and a surname.
constexpr int kNamedNations[] = {5, 6};
/// A server's avatar text longer than this is no avatar number.
constexpr std::size_t kLongestAvatarText = 2;
/// In whole percent: below the first the opponent is weak, from the second on strong.
constexpr float kNormalFrom = 45, kStrongFrom = 50;
/// PvP reads the battle-power multipliers no further than this place: the heroes of the top place count with the
/// multiplier below it.
constexpr int kLastPvpRatio = 17;
/// What a point of health and of attack adds to the battle power.
constexpr float kPowerPerHealth = 3, kPowerPerAttack = 50;

struct RankTable {
  std::vector<PvpRankRow> rows = ReadRanks(TableRow::Load("tables/pvp_ranks.json"));
};

std::string StickName() { return "Stick" + std::to_string(Utils::Random(kFirstNumber, kLastNumber - 1)); }

}  // namespace

std::vector<PvpRankRow> ReadRanks(const TableRow& ranks) {
  std::vector<PvpRankRow> rows;
  for (const TableRow& row : ranks.Rows(std::ssize(VariableSystem::lstRatioBP))) {
    const RankID rank = ReadEnum<RankID>(row["rank"]);
    // A rank stands where its battle-power multiplier does, so that the opponent's level matches its power.
    if (VariableSystem::SetValueRank(rank) != std::ssize(rows))
      row["rank"].Fail("is out of the order of the multipliers");
    const int least = row["bpMin"].Int(0), most = row["bpMax"].Int(least);
    // Bounds may repeat from row to row but not fall, because getBpMax and getBpMin stop at the
    // first row that settles their search.
    if (!rows.empty() && (least < rows.back().bpMin || most < rows.back().bpMax)) {
      row["bpMin"].Fail("falls below the rank before it");
    }
    // Size divides by this ratio, so its lower bound must stay above 0.
    rows.push_back({rank, least, most, row["ratio"].Float(0.1f)});
  }
  return rows;
}

const std::vector<PvpRankRow>& Ranks() { return Service<RankTable>().rows; }

// Linear in the level, which lets Size solve it backwards. With 1000 health growing by 100 and 50
// damage growing by 5, level 2 gives 1200 * 3 + 60 * 50 = 6600 before the multiplier.
float PowerAt(const CharacterData& hero, float level, int ratioPlace) {
  return ((hero.maxHp + level * static_cast<float>(hero.factorIncHealth)) * kPowerPerHealth +
          (hero.damage + level * static_cast<float>(hero.factorIncDame)) * kPowerPerAttack) *
         VariableSystem::lstRatioBP[std::size_t(std::clamp(ratioPlace, 0, kLastPvpRatio))];
}

std::string MadeUpName(int nation) {
  return std::ranges::count(kNamedNations, nation) > 0 ? Utils::RandomName() : StickName();
}

PvpIdentity MadeUpIdentity(const ProfileTables& tables) {
  const int nation = Random().Range(0, tables.nations);
  return {MadeUpName(nation), nation, Random().Range(0, tables.avatars)};
}

std::optional<PvpIdentity> ReadRandomUser(std::string_view reply, std::string_view ownName,
                                          const ProfileTables& tables) {
  if (reply.empty() || reply.find("data") == std::string_view::npos) return std::nullopt;
  const std::optional<Json> parsed = Json::Parse(reply);
  if (!parsed || !parsed->IsObject() || !(*parsed)["data"].IsArray() || (*parsed)["data"].Items().empty()) {
    return std::nullopt;
  }
  const Json& row = (*parsed)["data"].Items().front();
  // A field may arrive as a string or as a bare number: Dump turns the number 7 into the same text
  // as the string, and null becomes empty.
  const auto text = [&row](std::string_view field) {
    const Json& value = row[field];
    return value.IsString() ? value.AsString() : value.IsNull() ? std::string() : value.Dump();
  };
  const auto within = [](int number, int count) { return number >= 0 && number < count ? number : 0; };
  const std::string avatarText = text("IdAvt");
  // An avatar text of three or more characters gives avatar 0 without being read as a number.
  PvpIdentity identity{text("Name"), within(Utils::GetInt(text("IdNational")), tables.nations),
                       avatarText.size() <= kLongestAvatarText ? within(Utils::GetInt(avatarText), tables.avatars) : 0};
  if (identity.name == ownName) identity.name = StickName();
  return identity;
}

TypeOppnent getTypeOppnent(int matchPlayed, float winRate) {
  // Without this case a new player's rate of 0 would count as a weak result and bring a weak
  // opponent.
  if (matchPlayed == 0) {
    return RandomByWeight::RandomTwoElement(50, 50) == 1 ? TypeOppnent::Weak : TypeOppnent::Strong;
  }
  if (winRate < kNormalFrom) return TypeOppnent::Weak;
  return winRate < kStrongFrom ? TypeOppnent::Normal : TypeOppnent::Strong;
}

float getValueRdBPOppnent(const League& league, TypeOppnent type) {
  const auto range = std::ranges::find(league.lstBgOppnentData, type, &BpOppnent::type);
  // A factor of 0 makes the target power in Size 0 as well.
  if (range == league.lstBgOppnentData.end()) return 0;
  return Random().Range(range->minValue, range->maxValue);
}

int getRankClampRank(const League& league) {
  const std::vector<PvpRankRow>& ranks = Ranks();
  // Searches from the strongest place down, so the first admitted rank is the answer.
  for (int place = std::ssize(ranks) - 1; place >= 0; --place) {
    if (league.Admits(ranks[place].rank)) return place;
  }
  return 0;
}

int getBpMax(int bp) {
  const std::vector<PvpRankRow>& ranks = Ranks();
  // The clamp guarantees that a row is found; past the last bpMax the search would return the end,
  // which is no place. With highest powers of 100, 250 and 600, a power of 200 gives place 1, and
  // 900 counts as 600 and gives place 2.
  const int clamped = std::clamp(bp, 0, ranks.back().bpMax);
  const auto reaching = std::ranges::find_if(ranks, [clamped](const PvpRankRow& row) { return clamped <= row.bpMax; });
  return static_cast<int>(reaching - ranks.begin());
}

// With lowest powers of 50, 150 and 300, a power of 200 gives place 1. The comparison is strict,
// so a power of exactly 150 still gives place 0.
int getBpMin(int bp) {
  const std::vector<PvpRankRow>& ranks = Ranks();
  int place = 0;
  while (place + 1 < std::ssize(ranks) && ranks[place + 1].bpMin < bp) ++place;
  return place;
}

HeroID getIDEnemyBot(RankID rank) {
  const std::vector<InforByRank>& groups = CharacterInfor::Instance()->inforRank;
  const auto group = std::ranges::find(groups, rank, &InforByRank::rank);
  if (group == groups.end() || group->heroInRank.empty()) return 0;
  return Random().Pick(group->heroInRank).ID;
}

Strength Size(const StrengthInputs& inputs) {
  const League& league = *inputs.league;
  const std::vector<PvpRankRow>& ranks = Ranks();
  Strength made;
  made.type = getTypeOppnent(inputs.matchPlayed, inputs.winRate);
  const int bp = TruncateToInt(static_cast<float>(inputs.battlePowerSelected) * getValueRdBPOppnent(league, made.type));

  // A rank that can reach the power, of those that the league admits.
  const int top = getRankClampRank(league);
  // Where ranks overlap, getBpMax gives the weakest fitting place and getBpMin the strongest, the
  // reverse of what their names suggest. The clamp then lowers a place that the league does not
  // reach: 5 becomes 3 when top is 3.
  const int rank = std::clamp(Random().Range(getBpMax(bp), getBpMin(bp)), 0, top);
  const float ratio = ranks[std::min(rank, static_cast<int>(std::ssize(ranks)) - 1)].ratio;
  made.hero = getIDEnemyBot(ranks[rank].rank);

  // The level at which the hero has that power. A hero that cannot grow has none but its first.
  const CharacterData& hero = DataCache::arrCharData.at(made.hero);
  const float perLevel = kPowerPerHealth * static_cast<float>(hero.factorIncHealth) +
                         kPowerPerAttack * static_cast<float>(hero.factorIncDame);
  const float atFirst = kPowerPerHealth * hero.maxHp + kPowerPerAttack * hero.damage;
  // PowerAt solved for the level. A power of 13200 at ratio 2 is 6600; less 5500 at first and
  // divided by 550 per level, that is level 2. Fractions are dropped, and a power below the hero's
  // first gives 0 instead of a negative level.
  if (perLevel > 0) made.level = std::max(0.0f, std::trunc((static_cast<float>(bp) / ratio - atFirst) / perLevel));

  // The breakthrough factor raises the shown power but not the level, which was solved from bp
  // alone.
  made.uncappedPower = inputs.factorMoreBreakThourgh > 0 ? TruncateToInt(inputs.factorMoreBreakThourgh * bp) : bp;
  made.cap = TruncateToInt(PowerAt(hero, static_cast<float>(hero.levelMax), rank));
  // The cap must grow along with the power, or breakthroughs would be cut off at the bare hero's
  // maximum. For a bp of 10000, a factor of 1.5 and a cap of 9000 with limit 2, 15000 stands below
  // 18000.
  if (inputs.factorMoreBreakThourgh > 0) {
    const float limit = FormHero::GetLimitBreakthrough(hero.rank);
    made.cap = TruncateToInt(limit * static_cast<float>(made.cap));
    Log::Info("Rank Bot: {} - factorLimit: {}", NameOf(hero.rank), limit);
  }
  made.battlePower = std::min(made.uncappedPower, made.cap);
  Log::Info("BPGuess: {}", bp);
  Log::Info("BP-Bot: {} - Bp-Max: {}", made.uncappedPower, made.cap);
  return made;
}

}  // namespace brawlora::OpponentMaker
