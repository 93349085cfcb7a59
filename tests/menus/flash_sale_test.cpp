/*
 * Drives the timed hero sale from three sides: its clock and stored end, the counters and notices
 * of its slots, and purchases by direct call or by touches through the store. The state shared by
 * the screen, its slots, the timer and the menu is held largely in Prefs: the end of the window,
 * the flag of a running sale, the chosen pack, the factors and a bought mark for each slot. Many
 * tests therefore write a key first and then call the step that reads it. The review presentation
 * swaps the hero table, so its flag has to be set before the table is loaded. The last test
 * damages the data file itself.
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
#include "engine/time/date_time.h"
#include "engine/ui/label.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/key_data.h"
#include "foundation/player/variable_system.h"
#include "menus/flash_sale/form_flash_sale.h"
#include "menus/flash_sale/form_flash_sale_review.h"
#include "menus/flash_sale/item_flash_sale.h"
#include "menus/flash_sale/popup_notify_flash_sale.h"
#include "menus/flash_sale/set_timer_flash_sale.h"
#include "menus/main/form_menu.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_gift_hero.h"
#include "tests/support/play_test.h"
#include "tests/support/table_faults.h"

namespace brawlora {
namespace {

// Starts every test on the menu with both tutorial keys already stored, so that no lesson stands
// in the way of the taps.
class FlashSaleTest : public PlayTest {
 protected:
  // The options are filled in the constructor because SetUp already plays the game, and the stored
  // keys have to be in place by then.
  FlashSaleTest() { options.set = {"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1"}; }
  void SetUp() override { Play("until FormMenu\nwait 1.5"); }

  static FormFlashSale& Sale() { return *MenuManager::Instance()->formFlashSale; }
  static ItemFlashSale& Slot(int i) { return *Sale().arrItemFlashSale[static_cast<std::size_t>(i)]; }
  static SetTimerFlashSale& Timer() { return *SetTimerFlashSale::instant; }
  // Reads the stored mark and not the slot's look, so a test can tell a recorded purchase from a
  // screen that merely shows one.
  static bool Bought(int slot) { return Prefs().GetBool(FormFlashSale::BoughtKey(slot)); }
  /// Thresholds and factors small enough to work out by hand.
  static void UseHandCounters() {
    // Every slot gets the same thresholds and no extra time, so the same seconds give the same
    // count in each of them. Call this after the screen or its slots have been set up, since it
    // overwrites their values.
    for (int i = 0; i < kFlashSaleSlots; ++i) {
      Slot(i).lstTimeChange = {1500, 1200, 0};
      Slot(i).moreAddTime = 0;
      Slot(i).moreTimeCheckNotify = 0;
    }
    // One factor goes with each threshold by position: 30 applies above 1500 seconds and 20
    // between 1500 and 1200.
    Sale().lstFactorRd = {30, 20, 25};
  }
};

// The window is 31 * 60 = 1860 seconds. The stored text is compared exactly, so the clock must not
// move between reading the start and the reset.
TEST_F(FlashSaleTest, TheNewDaysWindowEndsThirtyOneMinutesLaterAndIsStoredInBinaryDecimal) {
  const DateTime start = VariableSystem::GetNow();
  Sale().ResetNewDay();
  const std::string stored = Prefs().GetString(SetTimerFlashSale::kEndKey);
  EXPECT_EQ(stored, std::to_string(SetTimerFlashSale::ToBinary(start.AddSeconds(1860))));
  EXPECT_EQ(stored.find_first_not_of("-0123456789"), std::string::npos) << stored;
  // The reset must leave the flag down, because a raised flag would keep yesterday's pack instead
  // of choosing a new one.
  EXPECT_FALSE(Prefs().GetBool(KeyData::keyIsRunFlashSale));
  // Each factor is drawn anew for the day, and both ends of its range are allowed.
  for (int i = 0; i < FlashSaleTable::kFactors; ++i) {
    const float factor = Prefs().GetFloat(FormFlashSale::FactorKey(i));
    EXPECT_GE(factor, Sale().lstFactorMin[static_cast<std::size_t>(i)]);
    EXPECT_LE(factor, Sale().lstFactorMax[static_cast<std::size_t>(i)]);
  }

  // The remaining time is only recomputed by the update call: 1860 - 60 leaves 1800, and skipping
  // another 1860 gives -60. The timer itself does not stop at zero; it is the screen that hides a
  // negative time.
  Clock::Skip(60);
  Timer().UpdateTimeFlashSale(Timer().endTimeFlashSale);
  EXPECT_EQ(Timer().secondsFlashSale, 1800);
  Clock::Skip(1860);
  Timer().UpdateTimeFlashSale(Timer().endTimeFlashSale);
  EXPECT_EQ(Timer().secondsFlashSale, -60);
}

TEST_F(FlashSaleTest, AStoredEndThatCannotBeReadCountsAsNone) {
  const DateTime fallback = DateTime::Of(2027, 3, 1, 9);
  // The quarter of a second shows that the round trip keeps fractions and does not cut the time to
  // whole seconds.
  const DateTime kept = DateTime::Of(2027, 1, 4, 10, 31).AddSeconds(0.25);
  SetTimerFlashSale::WriteTimestamp("flashSaleProbe", kept);
  EXPECT_EQ(SetTimerFlashSale::ReadTimestamp("flashSaleProbe", fallback), kept);
  // The refused texts include words, trailing letters, an exponent and a number too large for 64
  // bits. The last one fits a signed 64-bit integer and is refused all the same, so parsing as a
  // whole number is not enough to be accepted.
  for (const char* text : {"", "0", "soon", "12ab", "1.5e18", "99999999999999999999", "4611686018427387903"}) {
    Prefs().SetString("flashSaleProbe", text);
    EXPECT_EQ(SetTimerFlashSale::ReadTimestamp("flashSaleProbe", fallback), fallback) << text;
  }
  // With no readable end the sale is over, and its clock shows zero rather than a time below it.
  Prefs().SetString(SetTimerFlashSale::kEndKey, "garbled");
  // The timer holds the end in memory, so the garbled key has no effect until it is read again
  // here.
  Timer().DefaultRead();
  Sale().Open();
  Play("wait 0.6");
  EXPECT_LE(Timer().secondsFlashSale, 0);
  EXPECT_NE(Play("screen")["texts"].Dump().find("00:00:00"), std::string::npos);
}

TEST_F(FlashSaleTest, GoingToTheBackgroundStoresTheEndAndComingBackReadsItAgain) {
  const DateTime end = Timer().endTimeFlashSale;
  // Spoiling the stored value first proves that going to the background writes it: without that
  // write the return would read the 0 and lose the end.
  Prefs().SetString(SetTimerFlashSale::kEndKey, "0");
  Play("background 5");
  EXPECT_EQ(SetTimerFlashSale::ReadTimestamp(SetTimerFlashSale::kEndKey, DateTime()), end);
  EXPECT_EQ(Timer().endTimeFlashSale, end);
}

// With level points 5, 15 and 30, level 12 passes over the first pack and takes the second, index
// 1.
TEST_F(FlashSaleTest, TheFirstPackAboveTheLevelIsChosenAndHeldForTheDay) {
  const FlashSaleData pack = Sale().flashSaleData.front();
  Sale().flashSaleData = {pack, pack, pack};
  Sale().flashSaleData[0].levelPoint = 5;
  Sale().flashSaleData[1].levelPoint = 15;
  Sale().flashSaleData[2].levelPoint = 30;
  // The flag must be down for a choice to be made; choosing raises it and holds the pack.
  Prefs().SetBool(KeyData::keyIsRunFlashSale, false);
  VariableSystem::levelCurrent = 12;
  Sale().OnSelectDataFlashsale(true);
  EXPECT_EQ(Sale().idPackFlashSale, 1);
  EXPECT_EQ(Prefs().GetInt(KeyData::keyIndexPackFlashSale), 1);
  // A fresh choice would now give index 2, since 10 is below 29 and 30 is above it. The answer
  // stays 1 because the flag is still up.
  VariableSystem::levelCurrent = 29;
  Sale().flashSaleData[1].levelPoint = 10;
  Sale().OnSelectDataFlashsale(true);
  EXPECT_EQ(Sale().idPackFlashSale, 1);

  // No level at all stores nothing, and the pack stored before applies.
  Prefs().SetBool(KeyData::keyIsRunFlashSale, false);
  // A plain comparison would pick index 0 here, as 5 is above 0, so the unchanged 1 shows that
  // level 0 is treated apart.
  VariableSystem::levelCurrent = 0;
  Sale().OnSelectDataFlashsale(true);
  EXPECT_EQ(Sale().idPackFlashSale, 1);
  EXPECT_TRUE(Prefs().GetBool(KeyData::keyIsRunFlashSale));
}

TEST_F(FlashSaleTest, TheCountersFallThroughTheThresholdsAndTheLastSellsOut) {
  Sale().Open();
  Play("wait 0.6");
  UseHandCounters();
  // The count left agrees with the seconds divided by the factor and cut to a whole number: 1600 /
  // 30 gives 53.
  for (int i = 0; i < kFlashSaleSlots; ++i) Slot(i).OnCheckPointChange(1600, 30);
  EXPECT_EQ(Slot(0).countBoughtPack, 53);
  EXPECT_EQ(Slot(1).countBought, 19);
  EXPECT_EQ(Slot(1).txtCanBuy->Text(), "Only 53 left");
  EXPECT_EQ(Slot(1).txtCountBought->Text(), "19 already sold");

  // The second threshold's own factor applies to every slot.
  for (int i = 0; i < kFlashSaleSlots; ++i) Slot(i).OnCheckPointChange(1300, 30);
  // 1300 / 20 gives 65. With the 30 passed in the call it would be 43, so the factor comes from
  // the list.
  for (int i = 0; i < kFlashSaleSlots; ++i) EXPECT_EQ(Slot(i).countBoughtPack, 65) << i;

  // A slot bought today shows one chance fewer.
  Prefs().SetBool(FormFlashSale::BoughtKey(2), true);
  Slot(2).OnCheckPointChange(1300, 30);
  EXPECT_EQ(Slot(2).countBoughtPack, 64);

  // Zero is the last threshold, where the slot closes and its text of remaining chances is
  // emptied.
  Slot(0).OnCheckPointChange(0, 30);
  EXPECT_FALSE(Slot(0).isAvailable);
  EXPECT_TRUE(Slot(0).objSoldOut->IsActiveSelf());
  EXPECT_EQ(Slot(0).txtSoldOut->Text(), "Sold Out");
  EXPECT_EQ(Slot(0).txtCanBuy->Text(), "");
}

TEST_F(FlashSaleTest, TheNoticeComesOnTheMinuteOnlyWhileTheScreenIsClosed) {
  UseHandCounters();
  PopupNotifyFlashSale& notice = *MenuManager::Instance()->popupNotifyFlashSale;
  // The title label is written to before the popup has ever been opened, so it has to be built
  // first.
  notice.EnsureBuilt();
  // Clears the previous result before each call, so a notice left showing cannot count as a new
  // one.
  const auto noticeAt = [&](int seconds) {
    notice.isShowing = false;
    notice.txtTitle->SetText("");
    Slot(0).OnCheckPointChange(seconds, 30);
    return notice.isShowing;
  };
  // 600 is a whole number of minutes and 601 is not.
  EXPECT_TRUE(noticeAt(600));
  EXPECT_NE(notice.txtTitle->Text().find(Slot(0).nameHero), std::string::npos) << notice.txtTitle->Text();
  EXPECT_NE(notice.txtTitle->Text().find(std::to_string(static_cast<int>(Slot(0).countBought))), std::string::npos);
  EXPECT_FALSE(noticeAt(601));
  // Not at the sale's last second.
  EXPECT_FALSE(noticeAt(0));

  Sale().Open();
  // The same 600 seconds that raised the notice above now raise none, which leaves the open screen
  // as the cause.
  EXPECT_FALSE(noticeAt(600));
  Sale().Close();
  // The screen is closed again before the flag is set, so the review presentation alone must
  // silence the notice.
  CC_Interface::current->isForReview = true;
  EXPECT_FALSE(noticeAt(600));
}

TEST_F(FlashSaleTest, ABoughtOfferUnlocksItsHeroPresentsItAndIsOwnedThereafter) {
  Sale().Open();
  Play("wait 0.6");
  const HeroID hero = Slot(2).indexHero;
  // The hero has to start locked, or the unlock checked below would prove nothing.
  ASSERT_FALSE(DataCache::arrCharData[static_cast<std::size_t>(hero)].isUnlock);
  // A purchase is credited to the current item, which a tap on a buy button would normally choose.
  Sale().itemCurrent = Slot(2);
  Sale().OnPurchaseSuccessful();
  EXPECT_TRUE(Bought(2));
  EXPECT_FALSE(Bought(0));
  EXPECT_TRUE(DataCache::arrCharData[static_cast<std::size_t>(hero)].isUnlock);
  EXPECT_TRUE(DataCache::IsHeroOwned(hero));
  PopupGiftHero& popup = *MenuManager::Instance()->formGiftHero;
  EXPECT_TRUE(popup.isOpened);
  // The popup's ID is not itself a hero's number and has to be translated before the two can be
  // compared.
  EXPECT_EQ(PopupGiftHero::HeroShownAs(popup.ID), hero);
  EXPECT_FALSE(Slot(2).isAvailable);
  EXPECT_EQ(Slot(2).txtSoldOut->Text(), "Owned");
  EXPECT_TRUE(Slot(0).isAvailable);
}

TEST_F(FlashSaleTest, AHeroThatTheTableInUseLacksIsNeverOnSale) {
  // The review presentation's table is far shorter than the heroes that the sale sells.
  CC_Interface::current->isForReview = true;
  // The table is loaded again after the flag is set, because the load is what picks the review's
  // heroes.
  DataCache::GetDataChar();
  // Guards the premise: the slot's hero number must lie beyond the end of the table, where
  // indexing would be out of bounds.
  ASSERT_LT(std::ssize(DataCache::arrCharData), Slot(0).indexHero);
  Sale().Init(true);
  for (int i = 0; i < kFlashSaleSlots; ++i) {
    EXPECT_FALSE(Slot(i).isAvailable) << i;
    EXPECT_EQ(Slot(i).nameHero, "") << i;
  }
  Sale().itemCurrent = Slot(1);
  const bool popupBefore = MenuManager::Instance()->formGiftHero->isOpened;
  // The payment is still recorded for a hero that the table lacks, but there is nobody to present,
  // so the popup stays as it was.
  Sale().OnPurchaseSuccessful();
  EXPECT_TRUE(Bought(1));
  EXPECT_EQ(MenuManager::Instance()->formGiftHero->isOpened, popupBefore);
}

TEST_F(FlashSaleTest, BoughtByTouchesThroughTheStoreWhileTheSoldOutMarkBlocksItsButton) {
  Prefs().SetBool(FormFlashSale::BoughtKey(0), true);
  Play(R"(tap FormMenu/_OnClickOpenFlashSale
          until FormFlashSale
          wait 0.6)");
  EXPECT_NE(ErrorOf("tap FormFlashSale/_OnClickBuy:0"), "");
  const HeroID hero = Slot(1).indexHero;
  // Cancelling first shows that opening the store is not enough; the mark appears only after the
  // payment.
  CancelAtTheStore("FormFlashSale/_OnClickBuy:1");
  Play("wait 1");
  EXPECT_FALSE(Bought(1));
  PayAtTheStore("FormFlashSale/_OnClickBuy:1");
  Play("until PopupGiftHero 5");
  EXPECT_TRUE(Bought(1));
  EXPECT_TRUE(DataCache::arrCharData[static_cast<std::size_t>(hero)].isUnlock);

  // With the last one bought, the menu's button goes.
  Prefs().SetBool(FormFlashSale::BoughtKey(2), true);
  Play(R"(tap PopupGiftHero/Close
          wait 0.6
          tap FormFlashSale/Close
          wait 0.6)");
  // Opening the menu again makes it look at the marks anew. By now slots 0 and 2 were marked by
  // hand and slot 1 was paid for.
  MenuManager::Instance()->formMenu->Open();
  Play("wait 0.6");
  EXPECT_NE(ErrorOf("tap FormMenu/_OnClickOpenFlashSale"), "");
}

TEST_F(FlashSaleTest, TheReviewRowIsBoughtByTouchesAndItsHeroIsOwnedThereafter) {
  CC_Interface::current->isForReview = true;
  DataCache::GetDataChar();
  MenuManager::Instance()->formMenu->Open();
  Play(R"(wait 0.6
          tap FormMenu/_OnClickFlashSaleReview
          until FormFlashSaleReview
          wait 0.6)");
  FormFlashSaleReview& review = *MenuManager::Instance()->formFlashSaleReview;
  const ItemFlashSaleReview& offer = *review.arrItem.at(1);
  // The reference reads the live table entry, so the unlock shows in it without a second lookup.
  const CharacterData& hero = DataCache::arrCharData.at(static_cast<std::size_t>(offer.IdHeroChecker));
  ASSERT_FALSE(hero.isUnlock);
  CancelAtTheStore("FormFlashSaleReview/_OnClickBuy:1");
  Play("wait 1");
  EXPECT_FALSE(hero.isUnlock);
  PayAtTheStore("FormFlashSaleReview/_OnClickBuy:1");
  Play("until FormFlashSaleReview/_OnClickCloseSuccess 5");
  EXPECT_TRUE(hero.isUnlock);
  EXPECT_TRUE(offer.objBtnOwned->IsActiveSelf());
  EXPECT_FALSE(offer.objBtnBuy->IsActiveSelf());
  // Restoring must neither put the bought row back on sale nor hand out the rows that were not
  // bought.
  Play("tap FormFlashSaleReview/_OnClickCloseSuccess\nwait 0.3\ntap FormFlashSaleReview/_OnClickRestore\nwait 1");
  EXPECT_NE(ErrorOf("tap FormFlashSaleReview/_OnClickBuy:1"), "");
  EXPECT_EQ(ErrorOf("tap FormFlashSaleReview/_OnClickBuy:0"), "") << "the others are still for sale";
}

// A row that the sale could not honour stops the game at load, naming the file and what is wrong.
TEST(FlashSaleTable, RefusesRowsThatTheSaleCannotHonour) {
  Engine run;
  // Each row names a piece of the file, its damaged replacement and words expected in the refusal.
  // The rising level points and a last one above the story's end ensure that choosing the first
  // pack above the level finds one.
  ExpectRefused<FlashSaleTable>(FlashSaleTable::kFile, "flash_sale.json",
                                {
                                    {R"("levelPoint": 40,)", R"("levelPoint": 15,)", "must rise"},
                                    {R"("levelPoint": 507,)", R"("levelPoint": 506,)", "above the last story level"},
                                    {R"("heroes": [80, 76, 78])", R"("heroes": [80, 76])", "3 entries"},
                                    {R"("heroes": [80, 76, 78])", R"("heroes": [0, 76, 78])", "sold for money"},
                                    {R"("timeChange": [1560, 1260,)", R"("timeChange": [1260, 1560,)", "descend"},
                                    {R"("factorMin": [18,)", R"("factorMin": [0,)", "above 0"},
                                    {R"("review": [6,)", R"("review": [1,)", "review presentation"},
                                });
}

}  // namespace
}  // namespace brawlora
