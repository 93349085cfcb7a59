// The rows of the daily deals, "tables/daily_deals.json": the eight soul packs, each with the souls that it gives of
// every tier, and for each rank of the player's strongest hero the packs and the tiers that the day's three deals are
// drawn from. Loaded and checked on first use.
#pragma once

#include <vector>

#include "foundation/data/rewards.h"
#include "foundation/prelude.h"

namespace engine {
class TableRow;
}

namespace brawlora {

struct DailyDealsTable {
  static constexpr int kPacks = 8;
  static constexpr int kTiers = 10;
  /// Each rank's row names at least this many packs and tiers, one for each deal of the day.
  static constexpr int kDeals = 3;

  static constexpr const char* kFile = "tables/daily_deals.json";

  static const DailyDealsTable& Get();
  DailyDealsTable();
  explicit DailyDealsTable(const TableRow& file);

  /// Pack p sells `brw_soulpack` p + 1; its item t is of tier t.
  std::vector<SoulPackData> arrPackData;
  /// Packs and tiers are counted from 1.
  std::vector<RandomizeByRank> arrRdByRanks;
};

}  // namespace brawlora
