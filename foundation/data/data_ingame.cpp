/*
 * Looks up breakthrough rows by step and soul prices by rank, returning references and pointers
 * into the tables themselves.
 */
#include "foundation/data/data_ingame.h"

#include <algorithm>

namespace brawlora {

const BreakThroughData& DataIngame::BreakThroughAt(int steps) const {
  // With 11 rows, 0 and 1 both give row 0, and 12 gives row 10. The table must not be empty.
  return dataBreakThrough[std::clamp(steps, 1, static_cast<int>(dataBreakThrough.size())) - 1];
}

const DataPriceSoulRank* DataIngame::SoulPriceOf(RankID rank) const {
  const auto row = std::ranges::find(dataPriceSoulRanks, rank, &DataPriceSoulRank::rankID);
  return row == dataPriceSoulRanks.end() ? nullptr : &*row;
}

}  // namespace brawlora
