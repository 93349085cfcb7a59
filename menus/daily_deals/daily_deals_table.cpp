/*
 * Loads the soul packs and the draw lists of each rank once, on the first call of Get, and checks
 * the rank rows as it goes. A pack's product and a soul's tier come from their position in the
 * file, so moving rows there changes what is sold.
 */
#include "menus/daily_deals/daily_deals_table.h"

#include <algorithm>
#include <set>

#include "engine/services/table.h"
#include "foundation/core/named_enum.h"

namespace brawlora {
namespace {

/// Reads a list of distinct numbers from 1 to `most`, at least `least` of them.
std::vector<int> ReadChoices(const TableRow& field, int least, int most) {
  std::vector<int> values;
  for (const TableRow& item : field.Rows()) values.push_back(item.Int(1, most));
  if (std::ssize(values) < least) field.Fail("must name at least 3");
  // Distinctness is tested by size: {2, 5, 2} makes a set of two against three values, so the
  // field is failed.
  if (std::set<int>(values.begin(), values.end()).size() != values.size()) field.Fail("must not name one twice");
  return values;
}

}  // namespace

const DailyDealsTable& DailyDealsTable::Get() {
  static const DailyDealsTable table;
  return table;
}

DailyDealsTable::DailyDealsTable() : DailyDealsTable(TableRow::Load(kFile)) {}

DailyDealsTable::DailyDealsTable(const TableRow& file) {
  int pack = 0;
  for (const TableRow& row : file["packs"].Rows(kPacks)) {
    // Products are counted on from brw_soulpack1, so the third pack gets that value plus 2. The
    // enum's soul packs must stay consecutive and in the order of the file.
    SoulPackData data{.price = row["price"].Int(1),
                      .keyPrice = static_cast<IAP_Product>(static_cast<int>(IAP_Product::brw_soulpack1) + pack++)};
    int tier = 0;
    for (const TableRow& souls : row["souls"].Rows(kTiers)) {
      data.arrItemSoulPack.push_back({.soulId = static_cast<SoulsID>(tier++), .value = souls.Int(1)});
    }
    arrPackData.push_back(std::move(data));
  }
  for (const TableRow& row : file["ranks"].Rows()) {
    const auto rank = ReadEnum<RankID>(row["rank"]);
    // The strongest hero's rank is looked up with every "1" taken out of its name.
    if (NameOf(rank).find('1') != std::string_view::npos) row["rank"].Fail("must be written without a 1");
    // The form takes the first row that matches a rank, so a second one would never be used.
    if (std::ranges::any_of(arrRdByRanks, [rank](const RandomizeByRank& other) { return other.rankId == rank; })) {
      row["rank"].Fail("has a row already");
    }
    arrRdByRanks.push_back({.rankId = rank,
                            .lstRdSoulPack = ReadChoices(row["packs"], kDeals, kPacks),
                            .lstRdTypeSoul = ReadChoices(row["tiers"], kDeals, kTiers)});
  }
}

}  // namespace brawlora
