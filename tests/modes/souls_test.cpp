/*
 * Drives the souls page by touches and checks the stored results: buying, free souls, merging,
 * splitting and spending souls on a breakthrough. Most tests add preferences to options.set, open
 * a tab from the main menu, tap through a script and then read balances, held souls and saved
 * keys. Merging is a matter of chance, so those tests check sums that hold for whatever outcome
 * comes up. The last two tests, like the one on the tables, need no running game and call the
 * rules directly.
 */
#include <cstdio>

#include "engine/services/store.h"
#include "engine/time/date_time.h"
#include "foundation/core/utils.h"
#include "foundation/data/tables.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/key_data.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "modes/souls/form_free_soul.h"
#include "modes/souls/form_merge_soul.h"
#include "modes/souls/form_soul_manager.h"
#include "modes/souls/item_soul_free_shop.h"
#include "modes/souls/soul_offer.h"
#include "modes/souls/soul_tables.h"
#include "online/store/cc_iap.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

MenuManager& Menu() { return *MenuManager::Instance(); }
// Tiers are counted from 0 here and in the tile indices of the shop, but from 1 in the saved keys
// and the names of SoulsID: Held(2) reads what keySoul3 stores, the count of Soul3.
int Held(int tier) { return VariableSystem::GetCountSouls(static_cast<SoulsID>(tier)); }
int BoughtToday(int tier) { return VariableSystem::SoulsBoughtInDay(static_cast<SoulsID>(tier))->Get(); }

class SoulPage : public PlayTest {
 protected:
  // Both tutorials count as done, so that the scripts can tap the menu freely. Tests append to
  // this list; assigning a new one would drop these two keys.
  SoulPage() { options.set = {"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1"}; }

  // Must start where the main menu can be reached. The page opens on the shop, so the script waits
  // for that before it changes tabs; for tab 0 it taps the tab already open.
  void OpenTab(int tab, const char* screen) {
    Play(fmt::format(R"(until FormMenu
                        tap FormMenu/_OnClickOpenSoulManager
                        until FormShopSoul
                        tap FormSoulManager/OnSelectTab:{}
                        until {})",
                     tab, screen));
  }
  /// The seconds of the first "hh:mm:ss" on the screen; -1 when none shows.
  int ShownCountdown() {
    const Json screen = Play("screen");
    for (const Json& shown : screen["texts"].Items()) {
      int h = 0, m = 0, sec = 0;
      const std::string text = shown.AsString();
      // Needs all three numbers, so a price or a plain count is passed over. "01:30:00" gives
      // 5400.
      if (text.size() >= 8 && std::sscanf(text.c_str(), "%d:%d:%d", &h, &m, &sec) == 3) return h * 3600 + m * 60 + sec;
    }
    return -1;
  }
  // Compares whole labels: looking for "1" is not satisfied by "10" or by "Level 1".
  bool Shows(const std::string& text) {
    const Json screen = Play("screen");
    for (const Json& shown : screen["texts"].Items()) {
      if (shown.AsString() == text) return true;
    }
    return false;
  }
};

TEST(SoulTablesLoad, EveryTierHasItsPricesAndEveryPackItsProduct) {
  const SoulTables& tables = SoulTables::Get();
  ASSERT_EQ(tables.soulData.size(), 10u);
  ASSERT_EQ(tables.timeWait.size(), 10u);
  // One chance for each step from a tier to the next, so ten tiers have nine; the top tier has
  // nothing to merge into.
  ASSERT_EQ(tables.lstProbability.size(), 9u);
  ASSERT_EQ(tables.soulsPackData.size(), 8u);
  for (int tier = 1; tier < 10; ++tier) {
    // A higher tier is worth more, so merging up and splitting down are never free money.
    EXPECT_GT(tables.soulData[tier].priceCoin, tables.soulData[tier - 1].priceCoin) << tier;
    // Equal limits are allowed here, unlike equal prices above.
    EXPECT_LE(tables.soulData[tier].limitBuy, tables.soulData[tier - 1].limitBuy) << tier;
  }
  EXPECT_EQ(tables.soulsPackData.back().keyPrice, IAP_Product::brw_soulpack8);
}

TEST_F(SoulPage, BuyingWithCoinsPaysStoresAndCountsAgainstTheDailyLimit) {
  options.set.push_back("Coins=int:10000");
  OpenTab(0, "FormShopSoul");
  // Entry 2 is the third tier, the tile tapped below and the key keySoul3. The amount starts at
  // one, so two presses on Increase buy three.
  const int price = SoulTables::Get().soulData[2].priceCoin;
  const int limit = SoulTables::Get().soulData[2].limitBuy;
  Play(R"(tap FormShopSoul/_OnClickSelectItem:2
          tap FormShopSoul/_OnClickIncrease
          tap FormShopSoul/_OnClickIncrease
          tap FormShopSoul/_OnClickBuySoulsByCoin
          wait 2.5)");
  EXPECT_EQ(VariableSystem::Coins.Get(), 10000 - 3 * price);
  EXPECT_EQ(Prefs().GetInt("keySoul3"), 3);
  EXPECT_EQ(BoughtToday(2), 3);
  EXPECT_TRUE(Shows(std::to_string(limit - 3)));
  // Back to one soul at the unit price.
  EXPECT_TRUE(Shows(Utils::formatStringWithDot(price)));
}

TEST_F(SoulPage, TheLimitCoversBothCurrenciesAndStopsTheAmount) {
  // Two of the three souls of the top tier are bought today already: the test's day is the 4th of the year.
  options.set.insert(options.set.end(), {"Coins=int:1000000", "keyPvpCoin=int:100000", "keySoul10BoughtInDay=int:2",
                                         std::string(KeyData::keyResetDay) + "=int:4"});
  OpenTab(0, "FormShopSoul");
  // With two of three already bought the amount cannot rise above one, so Increase has no effect.
  // The saved reset day equals the test's day; otherwise the count of two would be cleared as
  // yesterday's.
  Play(R"(tap FormShopSoul/_OnClickSelectItem:9
          tap FormShopSoul/_OnClickIncrease)");
  EXPECT_TRUE(Shows("1"));
  const int pvp = VariableSystem::CoinPvp.Get();
  Play("tap FormShopSoul/_OnClickBuySoulByCoinPvp\nwait 2.5");
  EXPECT_EQ(Held(9), 1);
  EXPECT_EQ(VariableSystem::CoinPvp.Get(), pvp - SoulTables::Get().soulData[9].pricePvp);
  // Sold out for today, in either currency.
  const int coins = VariableSystem::Coins.Get();
  Play(R"(tap FormShopSoul/_OnClickBuySoulsByCoin
          tap FormShopSoul/_OnClickBuySoulByCoinPvp
          wait 2.5)");
  EXPECT_EQ(Held(9), 1);
  EXPECT_EQ(VariableSystem::Coins.Get(), coins);
}

TEST_F(SoulPage, TooFewCoinsOpenThePopupAndChangeNothing) {
  options.set.push_back("Coins=int:10");
  OpenTab(0, "FormShopSoul");
  Play("tap FormShopSoul/_OnClickBuySoulsByCoin\nuntil PopupNoCoin 2");
  EXPECT_EQ(VariableSystem::Coins.Get(), 10);
  EXPECT_EQ(Held(0), 0);
}

TEST_F(SoulPage, ASoulLackingForABreakthroughIsBoughtOnTheWayAndSpentOnIt) {
  // The balance is exactly the price of one soul and nine are held. The breakthrough takes ten, so
  // coins and souls must both end at zero; anything left over means a wrong charge.
  const int price = SoulTables::Get().soulData[1].priceCoin;
  options.set.insert(options.set.end(), {"Char_Unlock_1=text:True", "Char_Level_1=int:45", "keySoul2=int:9",
                                         fmt::format("Coins=int:{}", price)});
  Play(R"(until FormMenu
          tap FormMenu/_OnClickHero
          until FormHero
          tap FormHero/_OnClickTile:1
          wait 0.5
          tap FormHero/_OnClickBreakThrough
          until PopupNoCoin/_OnClickSoulManager 2
          tap PopupNoCoin/_OnClickSoulManager
          until FormShopSoul
          tap FormShopSoul/_OnClickSelectItem:1
          tap FormShopSoul/_OnClickBuySoulsByCoin
          wait 2.5
          tap FormSoulManager/_OnClickBack
          until FormMenu/_OnClickHero 3
          tap FormMenu/_OnClickHero
          until FormHero
          tap FormHero/_OnClickTile:1
          wait 0.5
          tap FormHero/_OnClickBreakThrough
          wait 3)");
  EXPECT_EQ(VariableSystem::Coins.Get(), 0);
  EXPECT_EQ(Held(1), 0);
  EXPECT_EQ(Prefs().GetInt("Char_IndexBreakthrough_1"), 1);
}

TEST_F(SoulPage, AFastMergeMakesEveryAttemptAndNeverSpendsTheOddSoul) {
  options.set.push_back("keySoul4=int:7");
  OpenTab(3, "FormMergeSoul");
  Play(R"(tap FormMergeSoul/_OnClickChooseItem:0
          tap FormMergeSoul/_OnClickMergeFast
          until PopupMergeResult)");
  // Seven souls make three attempts, fixed at the start. A success spends two souls and yields one
  // of the next tier; a failure spends one. Two successes and a failure leave 7 - 4 - 1 = 2, and
  // the line below finds the failure again as 7 - 2 - 4 = 1.
  const int successes = Held(4);
  const int failures = 7 - Held(3) - 2 * successes;
  EXPECT_EQ(successes + failures, 3);
  // Three successes spend six, the most possible, so the seventh soul is left in every outcome.
  EXPECT_GE(Held(3), 1);
  Play("until PopupMergeResult/_OnClickReceived 3\ntap PopupMergeResult/_OnClickReceived");
}

TEST_F(SoulPage, TheTopTierRefusesToMergeAndOneSoulIsNotEnough) {
  options.set.insert(options.set.end(), {"keySoul2=int:1", "keySoul10=int:5"});
  OpenTab(3, "FormMergeSoul");
  // The merge tiles list only tiers that are held: tile 0 is the second tier with its single soul,
  // and tile 1 the top tier.
  Play("tap FormMergeSoul/_OnClickChooseItem:0\nwait 0.2");
  EXPECT_TRUE(Shows(LocalizationManager::instance->GetLocalizedValue("NotifyMerge1") + " 2"));
  EXPECT_TRUE(Shows(LocalizationManager::instance->GetLocalizedValue("NotifyMerge2") + " 3"));
  Play("tap FormMergeSoul/_OnClickCloseNotEnough\ntap FormMergeSoul/_OnClickChooseItem:1\nuntil PopupTitleNotify 2");
  // After both refusals no valid choice may remain, so the merge button must leave the counts
  // untouched.
  Play("tap PopupTitleNotify/Close\nwait 1\ntap FormMergeSoul/_OnClickMergeFast\nwait 1");
  EXPECT_EQ(Held(9), 5);
  EXPECT_EQ(Held(1), 1);
}

TEST_F(SoulPage, SplittingAllGivesTwiceAsManyOfTheTierBelow) {
  options.set.push_back("keySoul5=int:4");
  OpenTab(4, "FormSplitSouls");
  // Only the fifth tier is held, so it is tile 0. Its four souls become eight of the fourth tier,
  // which Held counts as 3.
  Play(R"(tap FormSplitSouls/_OnClickChooseItem:0
          tap FormSplitSouls/_OnClickSplit:0
          wait 2.5)");
  EXPECT_EQ(Held(4), 0);
  EXPECT_EQ(Held(3), 8);
}

TEST_F(SoulPage, ReopeningTheSplitTabForgetsAChoiceThatTheSoulsNoLongerCover) {
  options.set.push_back("keySoul5=int:4");
  OpenTab(4, "FormSplitSouls");
  // Chosen, then the souls are spent elsewhere before the player comes back.
  Play("tap FormSplitSouls/_OnClickChooseItem:0");
  // Spent directly, behind the open tab's back. If the choice of four outlived the change of tabs,
  // the split below would make souls out of none.
  VariableSystem::SpendSouls(SoulsID::Soul5, 4);
  Play(R"(tap FormSoulManager/OnSelectTab:3
          until FormMergeSoul
          tap FormSoulManager/OnSelectTab:4
          until FormSplitSouls
          tap FormSplitSouls/_OnClickSplit:0
          wait 1)");
  EXPECT_EQ(Held(4), 0);
  EXPECT_EQ(Held(3), 0);
}

TEST_F(SoulPage, AFreeSoulStartsACooldownThatOutlastsARestartAndTheBackground) {
  OpenTab(2, "FormFreeSoul");
  const int hours = SoulTables::Get().timeWait[3];
  Play(R"(tap FormFreeSoul/_OnClickWatch:3
          wait 6
          until Ad/close 40
          tap Ad/close
          wait 2.5)");
  EXPECT_EQ(Held(3), 1);
  const auto end = DateTime::Parse(Prefs().GetString("keyTimerSoul_3"));
  // An ASSERT, because the lines below dereference the value.
  ASSERT_TRUE(end.has_value());
  EXPECT_NEAR(*end - VariableSystem::GetNow(), hours * 3600.0, 5);
  // Worked out afresh at each call from the end saved once above and the current clock. A
  // background stay or restart that shifted the saved end would therefore show as a difference
  // from the countdown on screen.
  const auto left = [&] { return static_cast<int>(*end - VariableSystem::GetNow()); };
  EXPECT_NEAR(ShownCountdown(), left(), 2);
  // Pressing it again while it cools down gives nothing and plays no video.
  ErrorOf("tap FormFreeSoul/_OnClickWatch:3");
  EXPECT_FALSE(ErrorOf("until Ad/close 1").empty());
  EXPECT_EQ(Held(3), 1);
  // An hour in the background counts, though no frame ran meanwhile.
  Play("background 3600\nwait 0.1");
  EXPECT_NEAR(ShownCountdown(), left(), 2);
  Play(R"(restart 1
          until FormMenu
          tap FormMenu/_OnClickOpenSoulManager
          until FormShopSoul
          tap FormSoulManager/OnSelectTab:2
          until FormFreeSoul
          wait 0.1)");
  EXPECT_NEAR(ShownCountdown(), left(), 2);
}

TEST_F(SoulPage, AStoredEndInThePastUnlocksTheTile) {
  options.set.push_back("keyTimerSoul_0=text:2020-01-01T00:00:00");
  OpenTab(2, "FormFreeSoul");
  // The expired end is also removed from the preferences, so the tile does not merely look ready
  // but has no timer left.
  Play("wait 0.1\nuntil FormFreeSoul/_OnClickWatch:0 1");
  EXPECT_EQ(Prefs().GetString("keyTimerSoul_0"), "");
}

// The whole round of the souls page by touches: bought with both currencies, split, merged and topped up, spent on
// the hero's breakthrough, and the special that it opens used in a fight.
TEST_F(SoulPage, SoulsAreBoughtSplitMergedAndSpentOnABreakthroughWhoseSpecialThenWorks) {
  constexpr int kCoins = 1000000, kCoinPvp = 1000;
  options.set.insert(options.set.end(),
                     {"Char_Unlock_1=text:True", "Char_Level_1=int:45", fmt::format("Coins=int:{}", kCoins),
                      fmt::format("keyPvpCoin=int:{}", kCoinPvp)});
  Play("until FormMenu");
  const std::vector<SoulData>& prices = SoulTables::Get().soulData;
  // Asks the rule itself what hero 1 needs for its first breakthrough with no souls held, so the
  // script below follows the tables and not a fixed count.
  const souls::Need need = souls::SoulsNeeded(Tables::Ingame().dataPriceSoulRanks, DataCache::arrCharData[1].rank, 0,
                                              [](SoulsID) { return 0; });
  // The script makes the souls of the tier from the tiers on either side of it.
  ASSERT_EQ(need.tier, SoulsID::Soul2);
  // Splitting gives four souls and two merges at most two more. A need above eight therefore
  // leaves something to buy in the last step, whatever the merges bring.
  ASSERT_GT(need.count, 8);

  // Buys two of the third tier with PvP coins and four of the first with coins, the stock for one
  // split and two merge attempts.
  Play(R"(tap FormMenu/_OnClickOpenSoulManager
          until FormShopSoul
          tap FormShopSoul/_OnClickSelectItem:2
          tap FormShopSoul/_OnClickIncrease
          tap FormShopSoul/_OnClickBuySoulByCoinPvp
          wait 2.5
          tap FormShopSoul/_OnClickSelectItem:0
          tap FormShopSoul/_OnClickIncrease
          tap FormShopSoul/_OnClickIncrease
          tap FormShopSoul/_OnClickIncrease
          tap FormShopSoul/_OnClickBuySoulsByCoin
          wait 2.5)");
  EXPECT_EQ(VariableSystem::CoinPvp.Get(), kCoinPvp - 2 * prices[2].pricePvp);
  EXPECT_EQ(Held(2), 2);
  EXPECT_EQ(Held(0), 4);

  // The tiles go by what is held: the first tier, then the third.
  Play(R"(tap FormSoulManager/OnSelectTab:4
          until FormSplitSouls
          tap FormSplitSouls/_OnClickChooseItem:1
          tap FormSplitSouls/_OnClickSplit:0
          wait 2.5
          tap FormSoulManager/OnSelectTab:3
          until FormMergeSoul
          tap FormMergeSoul/_OnClickChooseItem:0
          tap FormMergeSoul/_OnClickMergeFast)");
  EXPECT_EQ(Held(2), 0);
  // The split gave exactly four, so whatever is above that came from merging.
  const int merged = Held(1) - 4;
  // With one success: 4 - 2 - 1 = 1 left. With two successes none is left, and with none two are.
  EXPECT_EQ(Held(0), 4 - 2 * merged - (2 - merged)) << "two attempts, each spending two souls or one";
  // A success and a failure make two pages.
  const int pages = merged == 1 ? 2 : 1;
  for (int page = 0; page < pages; ++page) {
    Play("until PopupMergeResult/_OnClickReceived 3\ntap PopupMergeResult/_OnClickReceived\nwait 0.5");
  }
  EXPECT_FALSE(ErrorOf("until PopupMergeResult/_OnClickReceived 1").empty()) << "the popup has closed";

  const int lacking = need.count - Held(1);
  Play("tap FormSoulManager/OnSelectTab:0\nuntil FormShopSoul\ntap FormShopSoul/_OnClickSelectItem:1");
  // Starts at 1 because the shop's amount does: for five lacking souls it presses Increase four
  // times.
  for (int more = 1; more < lacking; ++more) Play("tap FormShopSoul/_OnClickIncrease");
  Play("tap FormShopSoul/_OnClickBuySoulsByCoin\nwait 2.5");
  // The PvP purchase is absent from this sum, as it was paid from the other balance.
  EXPECT_EQ(VariableSystem::Coins.Get(), kCoins - 4 * prices[0].priceCoin - lacking * prices[1].priceCoin);
  EXPECT_EQ(Held(1), need.count);

  Play(R"(tap FormSoulManager/_OnClickBack
          until FormMenu/_OnClickHero 3
          tap FormMenu/_OnClickHero
          until FormHero
          tap FormHero/_OnClickTile:1
          wait 0.5
          tap FormHero/_OnClickBreakThrough
          wait 3)");
  EXPECT_EQ(Prefs().GetInt("Char_IndexBreakthrough_1"), 1);
  // The need was bought to the exact soul, so nothing may be left after the breakthrough.
  EXPECT_EQ(Held(1), 0);

  Play(R"(until PopupEffectStar/_OnClickOk 4
          tap PopupEffectStar/_OnClickOk
          wait 1
          tap FormHero/_OnClickBack
          until FormMenu/_OnClickPlay 3
          tap FormMenu/_OnClickPlay
          until FormSelectMode
          tap FormSelectMode/_OnClickStoryMode
          until FormStory
          tap FormStory/_OnClickSelectLevel:0
          until FormPopupPlay
          tap FormPopupPlay/_OnClickNext
          until FormSelectHeroStory
          tap FormSelectHeroStory/_OnClickSelectedHero:1
          tap FormSelectHeroStory/_OnClickPlay
          until melee 15)");
  // Read in the fight just before the special and again once the hero can act after it, so the
  // rise comes from the special and not from the hero's level.
  const double before = Play("match")["hero"]["damage"].AsDouble();
  Play("tap special\nwait 1\nuntil melee 2");
  EXPECT_GT(Play("match")["hero"]["damage"].AsDouble(), before) << "the boost of the first breakthrough";
}

TEST_F(SoulPage, InTheReviewPresentationTheSoulComesAtOnceAndASubscriberSeesNoVideoOnIt) {
  Play("until FormMenu");
  // Switched on once the menu is up and put back at the end of the test, because it is set on a
  // shared object.
  CC_Interface::current->isForReview = true;
  OpenTab(2, "FormFreeSoul");
  // The reference is kept across the changes of tab below; the same tile is looked at before and
  // after the subscription.
  const ItemSoulFreeShop& tile = *Menu().formSoulManager->formFreeSoul->Items().at(3);
  // The presentation alone does not change the tile: without a subscription it still shows
  // objGetNormal.
  EXPECT_TRUE(tile.objGetNormal->IsActiveSelf());
  EXPECT_FALSE(tile.objGetForReview->IsActiveSelf());
  Play("tap FormFreeSoul/_OnClickWatch:3\nwait 0.5");
  EXPECT_EQ(Held(3), 1);
  EXPECT_FALSE(Prefs().GetString("keyTimerSoul_3").empty()) << "the cooldown starts as after a video";
  EXPECT_FALSE(ErrorOf("until Ad/close 1").empty()) << "no video";

  CC_IAP::current->subInformation = CC_IAP::SubInfor{
      .idSub = "brw_vipweekly", .isSubcribe = true, .expireDate = *DateTime::Parse("2100-01-01T00:00:00")};
  // Leaving the tab and coming back makes the tile take in the new subscription.
  Play(
      "wait 2.5\ntap FormSoulManager/OnSelectTab:0\nuntil FormShopSoul\ntap FormSoulManager/OnSelectTab:2\nuntil "
      "FormFreeSoul");
  EXPECT_FALSE(tile.objGetNormal->IsActiveSelf());
  EXPECT_TRUE(tile.objGetForReview->IsActiveSelf());
  CC_IAP::current->subInformation.reset();
  CC_Interface::current->isForReview = false;
}

TEST(SoulOffer, TheStrongestHeroIsOfferedWhatItLacksForItsNextStep) {
  const std::vector<DataPriceSoulRank> rows{{RankID::S, SoulsID::Soul5, 30, 6}};
  // The inner lambda copies count. It outlives the call that made it, so a reference would dangle.
  const auto holding = [](int count) { return [count](SoulsID) { return count; }; };
  // The row asks for 30: with 12 held 18 are lacking, while 40 cover the step, so a full 30 is
  // offered again.
  EXPECT_EQ(souls::SoulsNeeded(rows, RankID::S, 0, holding(12)).count, 18);
  EXPECT_EQ(souls::SoulsNeeded(rows, RankID::S, 0, holding(40)).count, 30);
  EXPECT_EQ(souls::SoulsNeeded(rows, RankID::S, 0, holding(0)).tier, SoulsID::Soul5);
  // Past the rank's last step, and for a rank with no row, there is nothing to offer.
  EXPECT_FALSE(souls::SoulsNeeded(rows, RankID::S, 7, holding(0)).tier);
  EXPECT_FALSE(souls::SoulsNeeded(rows, RankID::A, 0, holding(0)).tier);
}

TEST(SoulOffer, ThePackWithTheSmallestSurplusIsSoldElseTheLargestShortfall) {
  const auto pack = [](int value) { return SoulPackData{.arrItemSoulPack = {{SoulsID::Soul5, value}}}; };
  const std::vector<SoulPackData> packs{pack(10), pack(20), pack(40)};
  struct Case {
    int need, pack, souls;
  };
  // The choice goes by the listed 10, 20 and 40, while the souls returned are two and a half times
  // that. A need of 18 takes the 20 with a surplus of 2, and 20 is met exactly, both giving 50. No
  // pack reaches 50, so the one that falls shortest wins, the 10, giving 25.
  for (const Case& c : {Case{18, 1, 50}, Case{50, 0, 25}, Case{20, 1, 50}, Case{5, 0, 25}}) {
    const souls::PackChoice choice = souls::PickPack(packs, SoulsID::Soul5, c.need);
    EXPECT_EQ(choice.pack, c.pack) << c.need;
    EXPECT_EQ(choice.souls, c.souls) << c.need;
  }
  // No pack holds this tier, so there is no index to return. A caller has to check for -1 before
  // it uses the choice.
  EXPECT_EQ(souls::PickPack(packs, SoulsID::Soul1, 5).pack, -1);
}

}  // namespace
}  // namespace brawlora
