#include "modes/versus/versus_odds.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/service.h"
#include "engine/services/table.h"
#include "foundation/core/named_enum.h"

namespace brawlora {
namespace {

constexpr std::array<std::string_view, VersusOdds::kTiers> kTierNames{"E",  "D", "C", "B",  "A",   "S",
                                                                      "SS", "U", "L", "SL", "SSL", "BE"};

std::string Without(std::string name, char digit) {
  std::erase(name, digit);
  return name;
}

/// One rank gap's multiplier: the middle row stands for equal tiers, so it must be 1, and no row may fall below the
/// one before it, so that a stronger opponent never pays or weighs less than a weaker one.
template <std::size_t N>
void Fill(std::array<float, N>& multipliers, const std::vector<TableRow>& rows, int reach, const char* field) {
  constexpr int kMiddle = int(N) / 2;
  const int firstRow = VersusOdds::kFactorReach - reach;
  for (int i = 0; i < int(N); ++i) {
    const TableRow value = rows[std::size_t(firstRow + i)][field];
    multipliers[std::size_t(i)] = value.Float(0.01f, 100);
    if (i == kMiddle && multipliers[std::size_t(i)] != 1) value.Fail("must be 1 where the tiers are equal");
    if (i > 0 && multipliers[std::size_t(i)] < multipliers[std::size_t(i - 1)])
      value.Fail("falls below the row before");
  }
}

}  // namespace

VersusOdds VersusOdds::Read(const TableRow& file) {
  VersusOdds odds;
  const std::vector<TableRow> difficulties = file["difficulties"].Rows(int(kEnumCount<DifficultMode>));
  for (std::size_t i = 0; i < difficulties.size(); ++i) {
    const TableRow& row = difficulties[i];
    if (ToIndex(ReadEnum<DifficultMode>(row["difficulty"])) != int(i)) row["difficulty"].Fail("is out of order");
    odds.arrBaseReward[i] = row["reward"].Int(0);
    odds.arrBaseFactor[i] = row["factor"].Float(0.01f, 100);
  }
  const std::vector<TableRow> gaps = file["rankGaps"].Rows(2 * VersusOdds::kFactorReach + 1);
  for (std::size_t i = 0; i < gaps.size(); ++i) {
    const int gap = int(i) - VersusOdds::kFactorReach;
    if (gaps[i]["gap"].Int() != gap) gaps[i]["gap"].Fail("should be " + std::to_string(gap));
    // Beyond the reward's reach the difference is clamped, so a reward there would never be read.
    if (gaps[i].Has("reward") != (std::abs(gap) <= VersusOdds::kRewardReach)) {
      gaps[i]["gap"].Fail("has a reward exactly when it is at most 5 tiers");
    }
  }
  Fill(odds.arrPropRewardRank, gaps, VersusOdds::kRewardReach, "reward");
  Fill(odds.arrPropFactorRank, gaps, VersusOdds::kFactorReach, "factor");
  return odds;
}

namespace {

/// The entry for the opponent's tier against the player's, the difference clamped to the table's reach.
template <std::size_t N>
float ByGap(const std::array<float, N>& multipliers, int playerTier, int enemyTier) {
  constexpr int kReach = int(N) / 2;
  return multipliers[std::size_t(kReach + std::clamp(enemyTier - playerTier, -kReach, kReach))];
}

}  // namespace

const VersusOdds& VersusOdds::Get() {
  struct Loaded {
    VersusOdds odds = Read(TableRow::Load("tables/versus.json"));
  };
  return Service<Loaded>().odds;
}

int VersusOdds::Reward(DifficultMode difficulty, int playerTier, int enemyTier) const {
  const int base = arrBaseReward[std::size_t(ToIndex(difficulty))];
  if (playerTier == enemyTier) return base;
  return int(float(base) * ByGap(arrPropRewardRank, playerTier, enemyTier));
}

float VersusOdds::Factor(DifficultMode difficulty, int playerTier, int enemyTier) const {
  const float base = arrBaseFactor[std::size_t(ToIndex(difficulty))];
  if (playerTier == enemyTier) return base;
  return base * ByGap(arrPropFactorRank, playerTier, enemyTier);
}

int RankTier(RankID rank) {
  const std::string name(NameOf(rank));
  const std::string letters = name.find('1') != std::string::npos ? Without(name, '1') : Without(name, '2');
  const auto found = std::ranges::find(kTierNames, letters);
  return found == kTierNames.end() ? 0 : int(found - kTierNames.begin());
}

}  // namespace brawlora
