/*
 * Loads the flash sale's settings once, on the first call of Get, and checks them against the hero
 * tables and the length of the story. The constructor reads factors, slots, packs and review
 * offers in turn, and ReadOffer turns each hero id of a pack into the hero's own product and its
 * sale product. The form relies on these checks when it searches the packs by level.
 */
#include "menus/flash_sale/flash_sale_table.h"

#include <algorithm>

#include "engine/services/table.h"
#include "foundation/data/story_data.h"
#include "foundation/data/tables.h"
#include "menus/popups/popup_gift_hero.h"

namespace brawlora {
namespace {

/// The sale's product of each hero product is this many rows after it in the catalogue.
constexpr int kSaleProductStep =
    static_cast<int>(IAP_Product::brw_ranka_char_sale) - static_cast<int>(IAP_Product::brw_ranka_char);

// Tests a range of the enum with both ends included. The hero products must stay together between
// these two, and their sale products must follow in the same order, for kSaleProductStep to fit
// each of them.
bool IsHeroProduct(IAP_Product product) {
  return product >= IAP_Product::brw_ranka_char && product <= IAP_Product::brw_rankbe_char;
}

/// A hero that the hero screen sells for money, whose purchase the gifted-hero popup can show.
FlashSale ReadOffer(const TableRow& field) {
  const std::vector<CharacterData>& heroes = Tables::Heroes().listCharacterData;
  const int id = field.Int(0, static_cast<int>(heroes.size()) - 1);
  const CharacterData& hero = heroes[static_cast<std::size_t>(id)];
  if (hero.typeUnlock != TypeUnlock::Dollar || !IsHeroProduct(hero.iapPrice)) {
    field.Fail("must be a hero that is sold for money");
  }
  // After a purchase the form passes the popup the id less kFirstHero, so that number has to lead
  // back to the same hero.
  if (PopupGiftHero::HeroShownAs(id - PopupGiftHero::kFirstHero) != id) {
    field.Fail("must be a hero that the gift popup shows by its number less 59");
  }
  return {.indexHero = id,
          .productIap = hero.iapPrice,
          .productIapSale = static_cast<IAP_Product>(static_cast<int>(hero.iapPrice) + kSaleProductStep)};
}

}  // namespace

const FlashSaleTable& FlashSaleTable::Get() {
  static const FlashSaleTable table;
  return table;
}

FlashSaleTable::FlashSaleTable() : FlashSaleTable(TableRow::Load(kFile)) {}

FlashSaleTable::FlashSaleTable(const TableRow& file) {
  lstFactorMin = file["factorMin"].Floats(kFactors);
  lstFactorMax = file["factorMax"].Floats(kFactors);
  for (int i = 0; i < kFactors; ++i) {
    // Each factor divides a count of seconds.
    if (std::min(lstFactorMin[static_cast<std::size_t>(i)], lstFactorMax[static_cast<std::size_t>(i)]) <= 0) {
      // If both bounds are too low, factorMin is the one named.
      file[lstFactorMin[static_cast<std::size_t>(i)] <= 0 ? "factorMin" : "factorMax"].Fail("must be above 0");
    }
  }

  const std::vector<TableRow> slotRows = file["slots"].Rows(kFlashSaleSlots);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const TableRow& row = slotRows[i];
    FlashSaleSlot& slot = slots[i];
    slot.moreAddTime = row["moreAddTime"].Int(0);
    slot.moreTimeCheckNotify = row["moreTimeCheckNotify"].Int(0);
    slot.lstTimeChange = row["timeChange"].Ints();
    // Every threshold but the last picks a factor.
    if (slot.lstTimeChange.empty() || std::ssize(slot.lstTimeChange) > kFactors + 1) {
      row["timeChange"].Fail("must hold 1 to 11 thresholds");
    }
    // With greater_equal the descent must be strict: {900, 600, 600} fails, because two equal
    // neighbours count as unsorted.
    if (!std::ranges::is_sorted(slot.lstTimeChange, std::ranges::greater_equal())) {
      row["timeChange"].Fail("must descend");
    }
  }

  for (const TableRow& row : file["packs"].Rows()) {
    FlashSaleData pack{.levelPoint = row["levelPoint"].Int(1)};
    // The form takes the first pack whose levelPoint is above the player's level, so a pack that
    // did not rise above the one before it could never be chosen.
    if (!flashSaleData.empty() && pack.levelPoint <= flashSaleData.back().levelPoint) {
      row["levelPoint"].Fail("must rise from pack to pack");
    }
    const std::vector<TableRow> heroes = row["heroes"].Rows(kFlashSaleSlots);
    for (std::size_t i = 0; i < pack.flashSale.size(); ++i) pack.flashSale[i] = ReadOffer(heroes[i]);
    flashSaleData.push_back(pack);
  }
  // Gives a player at the last story level a pack too. The test for an empty list comes first
  // because back() needs an element.
  if (flashSaleData.empty() || flashSaleData.back().levelPoint <= kStoryLevelCount) {
    file["packs"].Fail("must end with a pack above the last story level");
  }

  // Review offers index lstCharDataHuman instead of the normal hero list, need
  // TypeUnlock::FlashSale instead of Dollar, and keep the hero's own product without the sale
  // step.
  const std::vector<CharacterData>& humans = Tables::Heroes().lstCharDataHuman;
  for (const TableRow& field : file["review"].Rows()) {
    const int id = field.Int(0, static_cast<int>(humans.size()) - 1);
    const CharacterData& hero = humans[static_cast<std::size_t>(id)];
    if (hero.typeUnlock != TypeUnlock::FlashSale || !IsHeroProduct(hero.iapPrice)) {
      field.Fail("must be a hero of the review presentation that the flash sale sells");
    }
    review.push_back({.hero = id, .product = hero.iapPrice});
  }
}

}  // namespace brawlora
