/*
 * Loads the soul economy once, checks it while reading, and turns a tier into its picture, colour
 * and name. The constructor takes the tiers, the merge chances and the packs in that order, then
 * holds the packs against the breakthrough ranks of Tables::Ingame. A value that breaks a rule is
 * reported through Fail on the field or list it stands in. Screens then index the lists by tier.
 */
#include "modes/souls/soul_tables.h"

#include <fmt/format.h>

#include "engine/services/table.h"
#include "foundation/core/named_enum.h"
#include "foundation/data/table_files.h"
#include "foundation/data/tables.h"
#include "foundation/ui/kit/words.h"
#include "foundation/ui/theme.h"

namespace brawlora {
namespace {

constexpr int kMergeableTiers = kSoulTierCount - 1;
constexpr int kPackCount = 8;
constexpr IAP_Product kFirstPack = IAP_Product::brw_soulpack1;

// Guards the places that use a tier as an index, since a SoulsID can hold a value outside the
// tiers.
bool IsTier(SoulsID soul) { return ToIndex(soul) >= 0 && ToIndex(soul) < kSoulTierCount; }

SoulsID ReadTier(const TableRow& field) {
  const auto soul = ReadEnum<SoulsID>(field);
  if (!IsTier(soul)) field.Fail("is no tier of souls");
  return soul;
}

}  // namespace

// The local static is built on the first call and shared from then on, so a changed table is not
// read again while the program runs.
const SoulTables& SoulTables::Get() {
  static const SoulTables tables;
  return tables;
}

SoulTables::SoulTables() {
  const TableRow file = TableRow::Load("tables/souls.json");
  for (const TableRow& row : file["tiers"].Rows(kSoulTierCount)) {
    Tables::OnlyFields(row, {"soul", "priceCoin", "pricePvp", "limitBuy", "freeHours", "offerCoin", "offerPvp"});
    const SoulsID soul = ReadTier(row["soul"]);
    // A tier's row is its place, so that the screens can index by tier.
    if (ToIndex(soul) != static_cast<int>(soulData.size())) row["soul"].Fail("is out of order: the rows go by tier");
    // One row feeds three lists in the same pass, which keeps a tier at the same index in all of
    // them.
    soulData.push_back({.soulId = soul,
                        .priceCoin = row["priceCoin"].Int(1),
                        .pricePvp = row["pricePvp"].Int(1),
                        .limitBuy = row["limitBuy"].Int(1)});
    timeWait.push_back(row["freeHours"].Int(1, 24 * 7));
    arrDataPrice.push_back(
        {.soulID = soul, .priceCoin = row["offerCoin"].Float(0.01f), .priceCoinPvp = row["offerPvp"].Float(0.01f)});
  }
  lstProbability = file["mergeChances"].Floats(kMergeableTiers);
  for (std::size_t i = 0; i < lstProbability.size(); ++i) {
    // A merge may be certain but not impossible: 1 passes and 0 fails. The message counts from 1,
    // so index 0 is reported as tier 1.
    if (lstProbability[i] <= 0 || lstProbability[i] > 1) {
      file["mergeChances"].Fail(fmt::format("has a chance outside (0, 1] for tier {}", i + 1));
    }
  }
  std::vector<bool> sold(kSoulTierCount, false);
  for (const TableRow& row : file["packs"].Rows(kPackCount)) {
    Tables::OnlyFields(row, {"product", "price", "souls"});
    const auto product = ReadEnum<IAP_Product>(row["product"]);
    // The number of packs read so far is the offset expected next: after two packs, the third row
    // must name the product two places after kFirstPack. This needs the pack products to stand
    // side by side in the enum.
    if (ToIndex(product) != ToIndex(kFirstPack) + static_cast<int>(soulsPackData.size())) {
      row["product"].Fail("is out of order: the packs are brw_soulpack1 to brw_soulpack8");
    }
    SoulPackData pack{.price = row["price"].Int(1), .keyPrice = product};
    const std::vector<TableRow> items = row["souls"].Rows();
    if (items.empty()) row["souls"].Fail("holds nothing");
    for (const TableRow& item : items) {
      Tables::OnlyFields(item, {"soul", "value"});
      pack.arrItemSoulPack.push_back({.soulId = ReadTier(item["soul"]), .value = item["value"].Int(1)});
      sold[ToIndex(pack.arrItemSoulPack.back().soulId)] = true;
    }
    soulsPackData.push_back(std::move(pack));
  }
  // The offer between tower floors sells a pack of the tier that a hero's breakthrough needs.
  for (const DataPriceSoulRank& rank : Tables::Ingame().dataPriceSoulRanks) {
    // A rank whose soulsID is no tier needs no pack, and testing that first also keeps the index
    // into `sold` in range.
    if (IsTier(rank.soulsID) && !sold[ToIndex(rank.soulsID)]) {
      file["packs"].Fail(fmt::format("sells no {}, which rank {} breaks through with", rank.soulsID, rank.rankID));
    }
  }
}

// Art is numbered from 1, so the tier of index 0 uses "soul_1".
Picture SoulPicture(SoulsID soul) {
  return IsTier(soul) ? kit::Art(fmt::format("soul_{}", ToIndex(soul) + 1)).picture : Picture();
}

Color SoulColor(SoulsID soul) { return IsTier(soul) ? theme::kSoulTiers[ToIndex(soul)] : theme::kMuted; }

kit::Words SoulName(SoulsID soul) { return kit::Words(Key::Soul) + fmt::format(" {}", ToIndex(soul) + 1); }

}  // namespace brawlora
