// The numbers of the coin shop and the offer packs: "tables/shop.json". The packs have a row each in both
// presentations, in `PACK` order, with the countdown that the pack's view loops.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "foundation/data/enums.h"
#include "foundation/data/rewards.h"
#include "foundation/localization/key.h"

namespace engine {
class TableRow;
}

namespace brawlora {

/// How long one run of a pack's "ends in" lasts, in its unit.
struct PackCountdown {
  TimeType unit = TimeType::hours;
  float length = 0;
};

/// The offer packs, `StarterPack` to `NoelPack`.
inline constexpr int kPackCount = 12;

/// One presentation's packs, in `PACK` order.
struct PackTable {
  std::vector<GiftPack> rows;
  /// Absent: the view shows no countdown.
  std::array<std::optional<PackCountdown>, kPackCount> countdowns;
};

struct ShopTables {
  static constexpr int kCoinProducts = 10;
  static constexpr int kPacks = kPackCount;

  /// Loaded on first use.
  static const ShopTables& Get();
  ShopTables();
  /// From a file of the same form; a bad row throws.
  explicit ShopTables(const TableRow& file);

  /// The coins of `brw_coin1` to `brw_coin10`.
  std::array<int, kCoinProducts> arrCoins{};
  /// The review rows name the review heroes by their ids 85 to 95.
  PackTable packs;
  PackTable reviewPacks;
};

/// What the store sells a pack as: the product 9 further on than its `PACK` value.
IAP_Product PackProduct(PACK pack);
/// The name that the player sees.
Key PackName(PACK pack);

/// The review presentation's heroes are named 85 to 95 in the pack rows; this gives their row of the review table, or
/// 0 for any other id.
int ConvertIdHeroHuman(HeroID heroId);

}  // namespace brawlora
