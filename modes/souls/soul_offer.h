// The sums behind the offer between tower floors: which souls the strongest hero lacks, and which pack covers them
// best. Plain functions of the tables, so that the screen only shows what they decide.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "foundation/data/data_ingame.h"
#include "foundation/data/rewards.h"

namespace brawlora::souls {

struct Need {
  /// Absent when no row fits the rank, and then the offer keeps the tier it had.
  std::optional<SoulsID> tier;
  int count = 0;
};

/// The first row of `rank` that still allows `breakthrough` steps names the tier and a step's souls. A player who has
/// that many already is offered a whole step more.
Need SoulsNeeded(const std::vector<DataPriceSoulRank>& rows, RankID rank, int breakthrough,
                 const std::function<int(SoulsID)>& held);

struct PackChoice {
  /// -1: none of the packs holds the tier.
  int pack = -1;
  /// What the purchase gives: two and a half times the entry, halves to even.
  int souls = 0;
};

/// The entry of the tier with the smallest surplus over `need`; failing that the one that falls shortest of it, by
/// the widest margin. A later entry wins a tie.
PackChoice PickPack(const std::vector<SoulPackData>& packs, SoulsID tier, int need);

}  // namespace brawlora::souls
