// What a versus match pays and how strong its computer opponent is, from the difficulty and the ranks of the two
// heroes. The numbers are those of resources/tables/versus.json; the rules that read them are here, so that the set-up
// screen and its tests share them.
#pragma once

#include <array>

#include "foundation/data/enums.h"

namespace engine {
class TableRow;
}

namespace brawlora {

struct VersusOdds {
  /// The rank tiers, from "E" (0) to "BE" (11).
  static constexpr int kTiers = 12;
  /// How many tiers apart the two heroes can count for the reward, and for the strength factor.
  static constexpr int kRewardReach = 5;
  static constexpr int kFactorReach = 9;

  /// By `DifficultMode`.
  std::array<int, kEnumCount<DifficultMode>> arrBaseReward{};
  std::array<float, kEnumCount<DifficultMode>> arrBaseFactor{};
  /// By the opponent's tier less the player's, from `-reach` to `reach`: the middle entry stands for equal tiers.
  std::array<float, 2 * kRewardReach + 1> arrPropRewardRank{};
  std::array<float, 2 * kFactorReach + 1> arrPropFactorRank{};

  /// The table as loaded, on first use.
  static const VersusOdds& Get();
  /// Checks the whole table, and names the row and field of the first fault.
  static VersusOdds Read(const engine::TableRow& file);

  /// The coins that a win pays, its fraction dropped.
  int Reward(DifficultMode difficulty, int playerTier, int enemyTier) const;
  /// What the opponent's numbers, copied from the player's hero, are multiplied by.
  float Factor(DifficultMode difficulty, int playerTier, int enemyTier) const;
};

/// A rank's tier: its name without its "1"s, or without its "2"s when it has no "1", among "E", "D", "C", "B", "A",
/// "S", "SS", "U", "L", "SL", "SSL" and "BE"; anything else is tier 0. So A1 and A2 are both A, tier 4.
int RankTier(RankID rank);

}  // namespace brawlora
