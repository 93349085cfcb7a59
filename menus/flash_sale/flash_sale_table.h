// The rows of the daily flash sale, "tables/flash_sale.json": the packs of three hero offers by rising story level,
// the settings of each of the three offer slots, the bounds of the day's factors and the review presentation's fixed
// offers. Loaded and checked on first use.
#pragma once

#include <array>
#include <vector>

#include "foundation/data/enums.h"
#include "foundation/prelude.h"

namespace engine {
class TableRow;
}

namespace brawlora {

/// One hero offer.
struct FlashSale {
  /// By id, in the normal presentation's hero table.
  HeroID indexHero = 0;
  /// What the hero screen sells the hero for, and the sale's product, which is the one bought.
  IAP_Product productIap = IAP_Product::None;
  IAP_Product productIapSale = IAP_Product::None;
};

inline constexpr int kFlashSaleSlots = 3;

struct FlashSaleData {
  /// The pack is for players whose highest level is below this.
  int levelPoint = 0;
  std::array<FlashSale, kFlashSaleSlots> flashSale;
};

/// How the counters of one slot move.
struct FlashSaleSlot {
  /// Seconds by which the slot's thresholds are moved.
  int moreAddTime = 0;
  /// Seconds by which the minute of its notice is moved.
  int moreTimeCheckNotify = 0;
  /// Seconds left, descending; the last sells the slot out.
  std::vector<int> lstTimeChange;
};

/// An offer of the review presentation: a hero of its own table and what sells it.
struct FlashSaleReviewOffer {
  HeroID hero = 0;
  IAP_Product product = IAP_Product::None;
};

struct FlashSaleTable {
  static constexpr int kFactors = 10;
  static constexpr const char* kFile = "tables/flash_sale.json";

  static const FlashSaleTable& Get();
  FlashSaleTable();
  explicit FlashSaleTable(const TableRow& file);

  std::vector<float> lstFactorMin, lstFactorMax;
  std::array<FlashSaleSlot, kFlashSaleSlots> slots;
  /// By rising `levelPoint`; the last is above every story level.
  std::vector<FlashSaleData> flashSaleData;
  std::vector<FlashSaleReviewOffer> review;
};

}  // namespace brawlora
