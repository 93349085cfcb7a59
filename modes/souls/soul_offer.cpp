/*
 * Holds the offer's arithmetic apart from the screen: `SoulsNeeded` finds the tier and count, and
 * `PickPack` finds a store pack for them.
 */
#include "modes/souls/soul_offer.h"

#include "engine/core/math.h"

namespace brawlora::souls {
namespace {

/// A bought pack gives this much more than it holds.
constexpr double kPackBonus = 2.5;

}  // namespace

Need SoulsNeeded(const std::vector<DataPriceSoulRank>& rows, RankID rank, int breakthrough,
                 const std::function<int(SoulsID)>& held) {
  for (const DataPriceSoulRank& row : rows) {
    // The first row of the rank whose limit reaches the hero's breakthrough decides, so the order
    // of the table matters.
    if (row.rankID != rank || row.limitBreakThrough < breakthrough) continue;
    const int have = held(row.soulsID);
    // With a value of 10, a player who has 4 lacks 6, and one who has 12 is offered the full 10.
    return {row.soulsID, have < row.value ? row.value - have : row.value};
  }
  return {};
}

PackChoice PickPack(const std::vector<SoulPackData>& packs, SoulsID tier, int need) {
  int covering = -1, coveringValue = 0, coveringSurplus = 0;
  int shortPack = -1, shortValue = 0, shortfall = 0;
  for (int p = 0; p < static_cast<int>(packs.size()); ++p) {
    for (const ItemSoulPack& item : packs[p].arrItemSoulPack) {
      if (item.soulId != tier) continue;
      if (item.value >= need) {
        // The smallest surplus wins, and on a tie the later pack.
        if (covering < 0 || item.value - need <= coveringSurplus) {
          covering = p, coveringValue = item.value, coveringSurplus = item.value - need;
        }
      } else if (shortPack < 0 || need - item.value >= shortfall) {
        shortPack = p, shortValue = item.value, shortfall = need - item.value;
      }
    }
  }
  // For a need of 30, packs of 40 and 60 both cover it: 40 is chosen and gives 40 * 2.5 = 100
  // souls.
  if (covering >= 0) return {covering, RoundToInt(coveringValue * kPackBonus)};
  if (shortPack >= 0) return {shortPack, RoundToInt(shortValue * kPackBonus)};
  return {};
}

}  // namespace brawlora::souls
