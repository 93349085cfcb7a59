/*
 * Tests the three deals drawn for a day, the eight fixed deals of the review presentation and
 * their table. A draw takes packs and tiers from the row of the strongest hero's rank, sorts both,
 * stores them and pairs them by position; while isRdDailyDeal is true, the stored draw is used. A
 * completed purchase adds souls, stores a flag under a key that depends on the presentation, and
 * hides its deal. Packs and tiers count from 1, the table's arrays and SoulsID from 0.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/services/resources.h"
#include "engine/services/store.h"
#include "engine/services/table.h"
#include "engine/ui/label.h"
#include "foundation/core/named_enum.h"
#include "foundation/data/tables.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "menus/daily_deals/daily_deals_table.h"
#include "menus/daily_deals/form_daily_deals.h"
#include "menus/daily_deals/item_daily_deal.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_get_coin.h"
#include "modes/souls/form_soul_manager.h"
#include "tests/menus/menu_roads.h"
#include "tests/support/play_test.h"
#include "tests/support/table_faults.h"

namespace brawlora {
namespace {

class DailyDeals : public PlayTest {
 protected:
  DailyDeals() { options.set = {"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1"}; }
  void SetUp() override {
    Play("until FormMenu\nwait 1.5");
    // The deals form is reached through the souls form, which has to be built before Deals() can
    // be used.
    Menu().formSoulManager->EnsureBuilt();
  }
  static MenuManager& Menu() { return *MenuManager::Instance(); }
  static FormDailyDeals& Deals() { return *Menu().formSoulManager->formDailyDeals; }
  static ItemDailyDeal& Deal(int i) { return *Deals().arrItemsDeal[static_cast<std::size_t>(i)]; }
  /// Makes the row that the strongest hero's rank reads say this.
  static void RowOfStrongest(std::vector<int> packs, std::vector<int> tiers) {
    // The result is dropped; the call is there to bring IdHeroStrongestAll up to date before the
    // next line reads it.
    VariableSystem::GetStrongestHeroBP();
    const RankID rank = DataCache::arrCharData[static_cast<std::size_t>(VariableSystem::IdHeroStrongestAll.Get())].rank;
    for (RandomizeByRank& row : Deals().arrRdByRanks) {
      if (NameOf(row.rankId) == FormDailyDeals::RankRowName(rank)) {
        // The lists are moved into the first row that matches, and the return keeps the emptied
        // lists from reaching another.
        row.lstRdSoulPack = std::move(packs);
        row.lstRdTypeSoul = std::move(tiers);
        return;
      }
    }
    FAIL() << "no row for " << NameOf(rank);
  }
};

TEST_F(DailyDeals, EveryRankThatAHeroCanHaveFindsItsRow) {
  // A row's name is the rank's name with a final 1 dropped and a 2 kept: SS1 finds SS, while B2
  // has a row of its own.
  for (const auto& [rank, row] : std::vector<std::pair<RankID, const char*>>{
           {RankID::SSL1, "SSL"}, {RankID::SS1, "SS"}, {RankID::A1, "A"}, {RankID::A2, "A2"}, {RankID::B2, "B2"}}) {
    EXPECT_EQ(FormDailyDeals::RankRowName(rank), row);
  }
  const DailyDealsTable& table = DailyDealsTable::Get();
  // Heroes and humans are both checked, so a rank given to either without a matching row fails
  // here and names the character.
  for (const std::vector<CharacterData>* heroes :
       {&Tables::Heroes().listCharacterData, &Tables::Heroes().lstCharDataHuman}) {
    for (const CharacterData& hero : *heroes) {
      const std::string name = FormDailyDeals::RankRowName(hero.rank);
      EXPECT_TRUE(
          std::ranges::any_of(table.arrRdByRanks, [&](const RandomizeByRank& r) { return NameOf(r.rankId) == name; }))
          << "hero " << hero.id << " of rank " << NameOf(hero.rank);
    }
  }
}

TEST_F(DailyDeals, TheDrawPairsTheSortedPacksWithTheSortedTiersAndHoldsForTheDay) {
  // Exactly three candidates in each list leave the draw no choice, so the result is fixed: packs
  // 4, 1, 7 become 1, 4, 7 and tiers 9, 2, 5 become 2, 5, 9.
  RowOfStrongest({4, 1, 7}, {9, 2, 5});
  VariableSystem::isRdDailyDeal = false;
  Deals().Open();
  EXPECT_EQ(Deals().lstIdPack, (std::vector<int>{1, 4, 7}));
  EXPECT_EQ(Deals().lstIdSouls, (std::vector<int>{2, 5, 9}));
  EXPECT_EQ(Prefs().GetInt("PackRd_1"), 4);
  EXPECT_EQ(Prefs().GetInt("TypeSoulRd_1"), 5);
  EXPECT_TRUE(VariableSystem::isRdDailyDeal);
  // Deal 1 is tier 5 of pack 4, for that pack's product.
  EXPECT_EQ(Deal(1).idSoul, 5);
  // Pack 4 is row 3 and tier 5 is entry 4, since both count from 1.
  EXPECT_EQ(Deal(1).countItem, DailyDealsTable::Get().arrPackData[3].arrItemSoulPack[4].value);
  EXPECT_EQ(Deal(1).iapProduct, IAP_Product::brw_soulpack4);
  EXPECT_EQ(Deal(1).txtCountItem->Text(), "+" + std::to_string(Deal(1).countItem));

  // The same day keeps the draw; the next day's reset lets a new one come.
  RowOfStrongest({2, 3, 8}, {1, 3, 6});
  // The row now names other packs, but the flag is still true, so opening must not draw again.
  Deals().Open();
  EXPECT_EQ(Deals().lstIdPack, (std::vector<int>{1, 4, 7}));
  VariableSystem::isRdDailyDeal = false;
  Deals().Open();
  EXPECT_EQ(Deals().lstIdPack, (std::vector<int>{2, 3, 8}));

  // More candidates than deals give three of them, distinct and in order.
  RowOfStrongest({8, 2, 6, 4, 5}, {10, 1, 7, 3});
  // The draw is random, so it is repeated to give a duplicate or unsorted result the chance to
  // turn up.
  for (int draw = 0; draw < 20; ++draw) {
    Deals().RandomizePack();
    ASSERT_EQ(Deals().lstIdPack.size(), 3u);
    EXPECT_TRUE(std::ranges::is_sorted(Deals().lstIdPack));
    EXPECT_LT(Deals().lstIdPack[0], Deals().lstIdPack[1]);
    EXPECT_LT(Deals().lstIdPack[1], Deals().lstIdPack[2]);
    EXPECT_TRUE(std::ranges::is_sorted(Deals().lstIdSouls));
  }
}

TEST_F(DailyDeals, AStoredDrawThatNoRowHoldsOffersNothingInItsSlot) {
  // With the flag already true, opening takes the stored values instead of drawing over them.
  VariableSystem::isRdDailyDeal = true;
  for (int i = 0; i < 3; ++i) {
    // Slot 0 gets pack 99 with tier 1, slot 1 pack 1 with tier 2, and slot 2 pack 2 with tier -4.
    // One slot fails by its pack and one by its tier, which leaves the middle one to be offered.
    Prefs().SetInt("PackRd_" + std::to_string(i), i == 0 ? 99 : i);
    Prefs().SetInt("TypeSoulRd_" + std::to_string(i), i == 2 ? -4 : i + 1);
  }
  Deals().Open();
  EXPECT_FALSE(Deal(0).Owner().IsActiveSelf());
  EXPECT_TRUE(Deal(1).Owner().IsActiveSelf());
  EXPECT_FALSE(Deal(2).Owner().IsActiveSelf());
}

TEST_F(DailyDeals, BoughtByTouchesTheSoulsArriveAndAfterAllThreeTheNextDayIsPromised) {
  Play(kToTheDailyDeals);
  const int tier = Deal(1).idSoul;
  const int count = Deal(1).countItem;
  const int before = VariableSystem::GetCountSouls(static_cast<SoulsID>(tier - 1));
  CancelAtTheStore("FormDailyDeals/_OnClickBuy:1");
  Play("wait 1");
  EXPECT_EQ(VariableSystem::GetCountSouls(static_cast<SoulsID>(tier - 1)), before);
  PayAtTheStore("FormDailyDeals/_OnClickBuy:1");
  Play("wait 1.5");
  EXPECT_EQ(VariableSystem::GetCountSouls(static_cast<SoulsID>(tier - 1)), before + count);
  EXPECT_EQ(Prefs().GetInt("PurchaseOkPack_1"), 1);
  EXPECT_TRUE(Menu().formPopupGetSoul->isOpened);
  EXPECT_FALSE(Deal(1).Owner().IsActiveSelf());
  EXPECT_NE(ErrorOf("tap FormDailyDeals/_OnClickBuy:1"), "");
  EXPECT_FALSE(Deals().objTxtNextDay->IsActiveSelf());

  for (const int id : {0, 2}) {
    // OnPurchaseSuccess takes no argument and settles the deal that idSelected names, so the index
    // has to be set before each call.
    Deals().idSelected = id;
    Deals().OnPurchaseSuccess();
  }
  EXPECT_TRUE(Deals().objTxtNextDay->IsActiveSelf());
}

TEST_F(DailyDeals, TheReviewPresentationShowsEightFixedDeals) {
  CC_Interface::current->isForReview = true;
  Prefs().SetInt("PurchaseOkPackHuman_5", 1);
  Deals().Open();
  EXPECT_FALSE(Deals().scrollNormal->IsActiveSelf());
  EXPECT_TRUE(Deals().scrollHuman->IsActiveSelf());
  const DailyDealsTable& table = DailyDealsTable::Get();
  for (int j = 0; j < FormDailyDeals::kReviewDeals; ++j) {
    const ItemDailyDeal& deal = *Deals().arrItemsDealHuman[static_cast<std::size_t>(j)];
    // Deal j shows entry j + 1 of pack row j: deal 2, for instance, shows entry 3 of row 2. Its
    // idSoul is one more than the entry's SoulsID.
    const ItemSoulPack& souls =
        table.arrPackData[static_cast<std::size_t>(j)].arrItemSoulPack[static_cast<std::size_t>(j) + 1];
    EXPECT_EQ(deal.countItem, souls.value) << j;
    EXPECT_EQ(deal.idSoul, static_cast<int>(souls.soulId) + 1) << j;
    EXPECT_EQ(deal.Owner().IsActiveSelf(), j != 5) << j;
  }
  Deals().idSelected = 2;
  Deals().OnPurchaseSuccess();
  EXPECT_EQ(Prefs().GetInt("PurchaseOkPackHuman_2"), 1);
  // Both presentations number their deals from 0, so a purchase in one must leave the other's key
  // alone.
  EXPECT_EQ(Prefs().GetInt("PurchaseOkPack_2"), 0);
}

TEST_F(DailyDeals, AReviewDealIsBoughtByTouchesUnderItsOwnKey) {
  CC_Interface::current->isForReview = true;
  Play(kToTheDailyDeals);
  const ItemDailyDeal& deal = *Deals().arrItemsDealHuman[6];
  const auto tier = static_cast<SoulsID>(deal.idSoul - 1);
  const int before = VariableSystem::GetCountSouls(tier);
  PayAtTheStore("FormDailyDeals/_OnClickBuy:6");
  Play("wait 1.5");
  EXPECT_EQ(VariableSystem::GetCountSouls(tier), before + deal.countItem);
  EXPECT_EQ(Prefs().GetInt("PurchaseOkPackHuman_6"), 1);
  EXPECT_TRUE(Menu().formPopupGetSoul->isOpened);
  EXPECT_FALSE(deal.Owner().IsActiveSelf());
  EXPECT_FALSE(Deals().objTxtNextDay->IsActiveSelf());
}

// Every rank row names enough distinct packs and tiers for a day's three deals, and one a hero's rank can be looked up
// by; a row that breaks that stops the game at load.
TEST(DailyDealsTable, HasARowForEachRankAndRefusesRowsThatCannotBeDrawn) {
  Engine run;
  std::vector<std::string> ranks;
  for (const RandomizeByRank& row : DailyDealsTable::Get().arrRdByRanks) ranks.emplace_back(NameOf(row.rankId));
  EXPECT_EQ(ranks, (std::vector<std::string>{"E", "D", "C", "B", "A", "S", "SS", "U", "L", "SL", "SSL", "BE", "A2",
                                             "B2", "S2", "SL2"}));

  // Each case replaces the first text in the table's file with the second and expects a refusal
  // that contains the third. A row named SS1 could never be found, because the lookup drops the
  // final 1, and fewer than three distinct packs could not fill three deals.
  ExpectRefused<DailyDealsTable>(
      DailyDealsTable::kFile, "daily_deals.json",
      {
          {R"({"rank": "E", "packs": [1, 2, 3])", R"({"rank": "SS1", "packs": [1, 2, 3])", "without a 1"},
          {R"({"rank": "D",)", R"({"rank": "E",)", "has a row already"},
          {R"({"rank": "E", "packs": [1, 2, 3])", R"({"rank": "E", "packs": [1, 2])", "at least 3"},
          {R"({"rank": "E", "packs": [1, 2, 3])", R"({"rank": "E", "packs": [1, 2, 2])", "twice"},
          {R"({"rank": "E", "packs": [1, 2, 3])", R"({"rank": "E", "packs": [1, 2, 9])", "outside 1 to 8"},
          {R"("tiers": [1, 2, 3]})", R"("tiers": [1, 2, 11]})", "outside 1 to 10"},
      });
}

}  // namespace
}  // namespace brawlora
