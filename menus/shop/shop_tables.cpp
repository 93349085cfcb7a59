/*
 * Reads the coin amounts and both presentations' packs from the shop's JSON table, checks them
 * while loading, and maps a pack to its product, its name and its heroes. The tables are built
 * once and then shared read-only through ShopTables::Get. Much of the indexing relies on PACK
 * values running from 1 in row order, which ReadPacks enforces.
 */
#include "menus/shop/shop_tables.h"

#include <algorithm>

#include "engine/services/table.h"
#include "foundation/data/tables.h"

namespace brawlora {
namespace {

/// The review heroes of the pack rows, from id 85 on, by their row of the review table.
constexpr HeroID kFirstReviewId = 85;
// Position 0 stands for id 85, so 85 gives row 1, 86 gives row 3 and 95 gives row 11.
constexpr std::array<int, 11> kReviewRows{1, 3, 6, 2, 5, 4, 8, 10, 7, 9, 11};

/// A pack's product is this far along the products from its `PACK` value.
constexpr int kFirstPackProduct = 9;

// Indexed by PACK value less one, so the order here has to follow the enum.
constexpr std::array<Key, kPackCount> kPackNames{Key::StartPack,        Key::BestValuePack, Key::SpecialPack,
                                                 Key::YellowHeroesPack, Key::TorvanePack,   Key::BluePack,
                                                 Key::GreenWarriorPack, Key::GodPack,       Key::MoltarLastFormsPack,
                                                 Key::DoubleCoinPack,   Key::RemoveAds,     Key::NoelPack};

PackTable ReadPacks(const TableRow& list, bool review) {
  const std::vector<CharacterData>& heroes =
      review ? Tables::Heroes().lstCharDataHuman : Tables::Heroes().listCharacterData;
  PackTable table;
  std::vector<GiftPack>& packs = table.rows;
  for (const TableRow& row : list.Rows(ShopTables::kPacks)) {
    GiftPack pack{.Type = ReadEnum<PACK>(row["pack"]),
                  .Coin = row["coins"].Int(0),
                  .isHaveRemoveAds = row.BoolOr("removeAds", false),
                  .isDoubleCoin = row.BoolOr("doubleCoin", false),
                  .isHaveEasterEgg = row.BoolOr("easterEgg", false)};
    // The first row must be the pack of value 1, the second that of value 2, and so on, because
    // views and countdowns are found by value less one.
    if (static_cast<int>(pack.Type) != std::ssize(packs) + 1) row["pack"].Fail("is out of order");
    for (const TableRow& gift : row["heroes"].Rows()) {
      const int id = gift["hero"].Int(0);
      const int index = review ? ConvertIdHeroHuman(id) : id;
      // ConvertIdHeroHuman answers 0 for an unknown id, so row 0 of the review table cannot be
      // given as a gift.
      if (review && index == 0) gift["hero"].Fail("must be a review hero, 85 to 95");
      if (index >= std::ssize(heroes)) gift["hero"].Fail("is no hero");
      const int most = heroes[static_cast<std::size_t>(index)].levelMax;
      // The gift keeps the id as written in the file, not the converted index; whoever reads a
      // review row has to convert it again.
      pack.Gifts.push_back({id, gift["level"].Int(0, most)});
    }
    if (row.Has("countdown")) {
      const TableRow countdown = row["countdown"];
      // The row is not in packs yet, so the size is its own index: 2 while the third row is read.
      // This has to stay before the push_back.
      table.countdowns[packs.size()] =
          PackCountdown{ReadEnum<TimeType>(countdown["unit"]), countdown["length"].Float(1)};
    }
    packs.push_back(std::move(pack));
  }
  return table;
}

}  // namespace

// The packs follow the ten coin products: value 1 gives product 10 and value 12 gives product 21.
IAP_Product PackProduct(PACK pack) { return static_cast<IAP_Product>(kFirstPackProduct + static_cast<int>(pack)); }

// A value of 0 wraps round to a huge index, and at() throws std::out_of_range for it.
Key PackName(PACK pack) { return kPackNames.at(static_cast<std::size_t>(pack) - 1); }

int ConvertIdHeroHuman(HeroID heroId) {
  const int at = heroId - kFirstReviewId;
  return at >= 0 && at < std::ssize(kReviewRows) ? kReviewRows[static_cast<std::size_t>(at)] : 0;
}

const ShopTables& ShopTables::Get() {
  static const ShopTables tables;
  return tables;
}

ShopTables::ShopTables() : ShopTables(TableRow::Load("tables/shop.json")) {}

ShopTables::ShopTables(const TableRow& file) {
  const std::vector<int> coins = file["coins"].Ints(kCoinProducts);
  for (std::size_t i = 0; i < coins.size(); ++i) {
    if (coins[i] <= 0) file["coins"].Fail("must all be above 0");
    arrCoins[i] = coins[i];
  }
  packs = ReadPacks(file["packs"], false);
  reviewPacks = ReadPacks(file["reviewPacks"], true);
}

}  // namespace brawlora
