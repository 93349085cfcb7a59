// The weekly subscription: its grant, its daily gift from the menu, its reward screen, and the offers that a day makes.
#include <gtest/gtest.h>

#include "battle/match/game_manager.h"
#include "engine/services/device.h"
#include "engine/services/settings.h"
#include "engine/services/store.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/links.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/key_data.h"
#include "foundation/player/variable_system.h"
#include "menus/main/form_menu.h"
#include "menus/menu_manager.h"
#include "menus/rewards/form_daily_gift.h"
#include "menus/shop/form_select_pack.h"
#include "menus/subscription/data_subcription.h"
#include "menus/subscription/form_get_reward_sub.h"
#include "menus/subscription/ui_subcription.h"
#include "modes/ape_planet/data_ape_planet_mode.h"
#include "modes/ape_planet/form_ape_planet.h"
#include "modes/ape_planet/popup_play_ape_planet.h"
#include "modes/results/form_win.h"
#include "online/store/cc_iap.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

// The member defaults read the player's state at the moment of construction, so declaring an empty
// Balance takes a snapshot. With all five values given in braces it is a plain amount instead,
// which the tests use for what they expect.
struct Balance {
  int coins = VariableSystem::Coins;
  int pvpCoins = VariableSystem::CoinPvp;
  int soul2 = VariableSystem::GetCountSouls(SoulsID::Soul2);
  int soul5 = VariableSystem::GetCountSouls(SoulsID::Soul5);
  int apeFights = DataApePlanetMode::CountFree;

  // Takes a second snapshot and subtracts this one, field by field. Each call measures up to its
  // own moment, so the same before can be asked again later. Spending shows as a negative number.
  Balance Gained() const {
    const Balance now;
    return {now.coins - coins, now.pvpCoins - pvpCoins, now.soul2 - soul2, now.soul5 - soul5,
            now.apeFights - apeFights};
  }
  bool operator==(const Balance&) const = default;
};

// GoogleTest finds this by its name and the argument's namespace, so it has to stay beside
// Balance. The doubled braces print as single ones.
void PrintTo(const Balance& b, std::ostream* out) {
  *out << fmt::format("{{coins {}, pvp {}, soul2 {}, soul5 {}, ape {}}}", b.coins, b.pvpCoins, b.soul2, b.soul5,
                      b.apeFights);
}

// Only the first lesson is marked as done here. Tests that need the upgrade lesson out of the way
// add its key themselves, and the one about the calendar depends on its absence.
class Subscription : public PlayTest {
 protected:
  /// A player past the first lessons.
  Subscription() { options.set = {"keyTutorialInGame=int:1"}; }

  static DataSubcription& Data() { return *DataSubcription::instance; }
  static MenuManager& Menu() { return *MenuManager::Instance(); }
  // The day on which the simulated clock starts, not the game's present day. It does not move with
  // a restart, so the tests write the day after Restart(86400) as Today() + 1.
  static int Today() { return EngineOptions{}.simulatedStart->DayOfYear(); }
  std::string Texts() { return Play("screen")["texts"].Dump(); }
  // Expects the offer to be open or about to open and does not open it itself. On return the grant
  // has been made and the reward screen is up, but it may not be ready to close yet.
  void Subscribe() {
    Play("until UISubcription/_SubClick 2");
    PayAtTheStore("UISubcription/_SubClick");
    Play("wait 0.6");
  }
};

TEST_F(Subscription, AFirstWeekPaysTheDayAndTheTrialBonusAndTheScreenWaitsForTheBonus) {
  Play("until FormMenu\nwait 1.5");
  // Taken before the offer opens, so it covers the whole purchase.
  const Balance before;
  Play("tap FormMenu/_OnClickOpenSubscription\nwait 0.5\nclean");
  const std::string texts = Texts();
  EXPECT_NE(texts.find("3 days free, then US$4.99/week"), std::string::npos) << texts;
  Subscribe();

  EXPECT_TRUE(DataSubcription::IsHeld());
  // The offer is still on its way out at this moment, so the test asks whether it is closing, not
  // whether it is gone.
  EXPECT_TRUE(Menu().formSubscription->IsClosing()) << "the offer closes";
  ASSERT_TRUE(Menu().formGetRewardSub->isOpened);
  const SubscriptionGift day = DataSubcription::kDailyGift, trial = DataSubcription::kTrialGift;
  // The two gifts pay different souls, Soul2 for the day and Soul5 for the trial, so a missing or
  // doubled part shows in its own field. The coins are the sum of both. Free isle fights come from
  // the day's gift alone.
  EXPECT_EQ(before.Gained(),
            (Balance{day.coins + trial.coins, day.pvpCoins + trial.pvpCoins, day.souls, trial.souls, day.apeFights}));
  EXPECT_TRUE(VariableSystem::IsSubcriptionTrialed);

  // Until the bonus has joined it, the screen cannot be closed.
  Play("tap FormGetRewardSub/Close\nwait 0.3");
  // The touch on Close is accepted by the script but has no effect on the screen yet.
  EXPECT_TRUE(Menu().formGetRewardSub->isOpened);
  // By now the bonus is there, and the same touch has to work.
  Play("wait 0.6\nclean\ntap FormGetRewardSub/Close\nwait 0.8");
  EXPECT_FALSE(Menu().formGetRewardSub->isOpened);
}

// Runs over two days: the first pays for the purchase, the second has to pay the daily gift by
// itself from the menu, together with the repeat of the calendar's gift.
TEST_F(Subscription, ASubscriberIsPaidOnceADayWhenTheStoreIsReadyAndTheCalendarsGiftComesTwice) {
  Play("until FormMenu\nwait 1.5");
  Data().OnShowSubPack();
  Subscribe();
  Play("wait 1\ntap FormGetRewardSub/Close\nwait 1");

  // The next day the calendar claims its first entry by itself, a hero; the subscriber's repeat of it pays its coins.
  Game().Restart(86400);
  Play("until FormDailyGift 5");
  // Taken while the calendar is up and before the subscriber's gift is given, so that Gained
  // covers the day's gift and the calendar's repeat, but nothing from the day before.
  const Balance before;
  Play("wait 0.8");
  ASSERT_TRUE(DataCache::arrCharData[32].isUnlock);
  // The key holds the day of the last gift. It may change only together with the payment, or
  // leaving in between would cost the player the day.
  EXPECT_NE(Prefs().GetInt(KeyData::keyResetSubNewDay), Today() + 1) << "not before the gift is given";
  Play("wait 4");
  ASSERT_TRUE(Menu().formGetRewardSub->isOpened);
  EXPECT_EQ(Prefs().GetInt(KeyData::keyResetSubNewDay), Today() + 1);
  const SubscriptionGift day = DataSubcription::kDailyGift;
  // The calendar's amount appears once, from the subscriber's repeat, because the first claim gave
  // the hero himself. Soul5 stays 0, as the trial bonus belongs to the first purchase.
  EXPECT_EQ(before.Gained(),
            (Balance{day.coins + Menu().formDailyGift->GiftOn(1).amount, day.pvpCoins, day.souls, 0, day.apeFights}));

  // The store's second word on one day gives nothing more.
  const Balance once;
  // Sends the store's ready signal again, the same one that sets off the daily gift at the start.
  // The stored day has to stop a second payment.
  CC_IAP::OnInitLized().Emit();
  Play("wait 5");
  EXPECT_EQ(once.Gained(), (Balance{0, 0, 0, 0, 0}));
}

TEST_F(Subscription, AfterTheWeekIsOverTheMenuPaysNothingAndABuyAgainGivesNoSecondTrialBonus) {
  options.set.push_back("keyTutorialUpgrade=int:1");
  Play("until FormMenu\nwait 1.5");
  Data().OnShowSubPack();
  Subscribe();
  Play("wait 1\ntap FormGetRewardSub/Close\nwait 1");

  // Eight days later is one day past the end of the week, so the subscription is over whatever
  // hour it was bought at.
  Game().Restart(8 * 86400);
  Play("until FormMenu\nwait 6");
  EXPECT_FALSE(DataSubcription::IsHeld());
  EXPECT_FALSE(Menu().formGetRewardSub->isOpened);
  // The key moves on although nothing was paid: the daily look has been done for that day. This
  // differs from a subscriber who leaves early, whose day is kept.
  EXPECT_EQ(Prefs().GetInt(KeyData::keyResetSubNewDay), Today() + 8) << "a day without the subscription is used too";

  // The offer now asks the plain price, and a new week pays the day alone.
  // Closing the calendar offers it again.
  Play("tap PopupGiftHero/Close\nwait 1\ntap FormDailyGift/Close\nuntil UISubcription 2\nwait 0.5");
  EXPECT_NE(Texts().find("US$4.99/week"), std::string::npos);
  // Checked beside the plain price, since that price is also part of the trial's text and would be
  // found there too.
  EXPECT_EQ(Texts().find("3 days free"), std::string::npos);
  const Balance before;
  Subscribe();
  const SubscriptionGift day = DataSubcription::kDailyGift;
  EXPECT_EQ(before.Gained().coins, day.coins);
  // Soul5 is paid by the trial bonus alone, so 0 here is what shows that the bonus was not given
  // again.
  EXPECT_EQ(before.Gained().soul5, 0);
  Play("tap FormGetRewardSub/Close\nwait 0.8");
  EXPECT_FALSE(Menu().formGetRewardSub->isOpened) << "no bonus holds it open";
}

// The stand-in store keeps the week's times as text: written the same in every language, and an unreadable one is no
// subscription at all.
TEST_F(Subscription, ItsStoredTimesAreWrittenPlainlyAndAnUnreadableOneHoldsNothing) {
  // Another language is chosen before the start, so that a date written in the manner of the
  // language would show in the stored text.
  options.set.push_back("keyLanguage=int:3");
  Play("until FormMenu\nwait 1.5");
  std::string expiresKey;
  // The key under which the store keeps the end time is built from the product's Android id, which
  // is looked up in the purchase table by the subscription's product.
  for (const CC_IAP::IdProduct& row : CC_IAP::current->idProductIAP) {
    if (row.idProd == UISubcription::subID) expiresKey = "standInStore.subscription." + row.idAndroid + ".expires";
  }
  Data().OnShowSubPack();
  Subscribe();
  ASSERT_TRUE(DataSubcription::IsHeld());
  // Only the start of the text is compared, because the seconds depend on how long the script has
  // run.
  EXPECT_TRUE(PlainPrefs().GetString(expiresKey).starts_with("2027-01-11T12:00")) << PlainPrefs().GetString(expiresKey);

  PlainPrefs().SetString(expiresKey, "next Tuesday");
  // One day on, the bought week would still be running. The subscription can therefore only be
  // lost because its end time cannot be read.
  Game().Restart(86400);
  Play("until FormMenu\nwait 6");
  EXPECT_FALSE(DataSubcription::IsHeld());
  EXPECT_FALSE(Menu().formGetRewardSub->isOpened);
}

TEST_F(Subscription, TheDailyGiftBanksFreeIsleFightsUpToFour) {
  Play("until FormMenu\nwait 1.5");
  // Each pair is the number of free fights before the gift and after it. 2 and 3 grow by one; 4 is
  // the most that can be banked and stays.
  for (const auto& [held, after] : {std::pair{2, 3}, {3, 4}, {4, 4}}) {
    DataApePlanetMode::CountFree = held;
    // Called three times on the same day, and it pays each time while there is room. The rule of
    // one gift a day is therefore kept by the code that calls it, not in here.
    Data().OnGetGiftEveryday();
    EXPECT_EQ(DataApePlanetMode::CountFree, after) << held;
  }
}

// Each place that offers it does so up to its own limit a day, and only to a player who does not hold it.
TEST_F(Subscription, EachPlaceOffersItUpToItsDailyLimit) {
  options.set.push_back("keyTutorialUpgrade=int:1");
  Play("until FormMenu\nwait 1.5");
  // Pointers to members let one loop run the same checks on each place: the method that may open
  // the offer, the count of times shown today and the limit that belongs to it. inReview tells
  // whether the place also offers it in the review presentation.
  struct Place {
    const char* name;
    void (DataSubcription::*check)();
    int (DataSubcription::*count)() const;
    int CC_Interface::* limit;
    bool inReview;
  };
  const Place places[] = {
      {"win", &DataSubcription::OnCheckShowWinStory, &DataSubcription::CountShowWinStory,
       &CC_Interface::limitShowSubWinStory, false},
      {"calendar", &DataSubcription::OnCheckShowDailyGift, &DataSubcription::CountShowDailyGift,
       &CC_Interface::limitShowSubDailyGift, false},
      {"free isle fights out", &DataSubcription::OnCheckShowEndFreeApe, &DataSubcription::CountShowEndFreeApe,
       &CC_Interface::limitShowSubEndFreeApe, true},
      {"isle video", &DataSubcription::OnCheckShowWatchAdsApe, &DataSubcription::CountShowAdsApePlanet,
       &CC_Interface::limitShowSubVideoAdsApe, true},
  };
  CC_Interface& facade = *CC_Interface::current;
  UISubcription& offer = *Menu().formSubscription;
  auto shows = [&](const Place& place) {
    // The flag is cleared by hand, so that a true afterwards comes from this check alone.
    // Otherwise an offer left open by the round before would count as shown.
    offer.isOpened = false;
    (Data().*place.check)();
    return offer.isOpened;
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.name);
    // Only the calendar has a limit of its own from the start. The others show nothing until a
    // limit is given, and they get 2 here.
    if (place.limit != &CC_Interface::limitShowSubDailyGift) {
      EXPECT_FALSE(shows(place)) << "no limit until a configuration gives one";
      facade.*place.limit = 2;
    }
    const int limit = facade.*place.limit;
    // With a limit of 2 the offer appears twice and the third check is refused. The count then has
    // to read 2, so a refused check does not raise it.
    for (int shown = 0; shown < limit; ++shown) EXPECT_TRUE(shows(place)) << shown;
    EXPECT_FALSE(shows(place));
    EXPECT_EQ((Data().*place.count)(), limit);
    // Clears the day's counts, which is what lets the place offer it again.
    Data().ResetKey();
    EXPECT_TRUE(shows(place)) << "a new day";
    // Picks the stored key that belongs to the place. It reads 1, for the single showing since the
    // reset, which also proves that the reset reached the stored value.
    EXPECT_EQ(Prefs().GetInt(place.limit == &CC_Interface::limitShowSubWinStory     ? KeyData::keyCountShowSubWinStory
                             : place.limit == &CC_Interface::limitShowSubDailyGift  ? KeyData::keyCountShowSubDailyGift
                             : place.limit == &CC_Interface::limitShowSubEndFreeApe ? KeyData::keyCountShowSubEndFreeApe
                                                                                    : KeyData::keyCountShowSubAdsApe),
              1)
        << "stored as it changes";

    Data().ResetKey();
    facade.isForReview = true;
    // The counts were reset just before, so a refusal here comes from the presentation and not
    // from the limit. The two isle places go on offering it, the win screen and the calendar do
    // not.
    EXPECT_EQ(shows(place), place.inReview);
    facade.isForReview = false;
  }
  offer.Close();
  Play("wait 1");

  // A subscriber is offered nothing.
  Data().ResetKey();
  Data().OnShowSubPack();
  Subscribe();
  Play("wait 1\ntap FormGetRewardSub/Close\nwait 1");
  // With the counts fresh from the reset before the purchase, no limit is in the way: holding the
  // subscription is what stops the offer.
  for (const Place& place : places) EXPECT_FALSE(shows(place)) << place.name;
}

TEST_F(Subscription, TheCalendarOffersItOnlyAfterBothFirstLessons) {
  Play("until FormMenu\nwait 1.5");
  UISubcription& offer = *Menu().formSubscription;
  Data().OnCheckShowDailyGift();
  EXPECT_FALSE(offer.isOpened) << "the upgrade lesson is still to come";
  // Finishes the second lesson while the game runs. The next check has to read the key again and
  // not go by an answer kept from the start.
  Prefs().SetInt(KeyData::keyTutorialUpgrade, 1);
  Data().OnCheckShowDailyGift();
  EXPECT_TRUE(offer.isOpened);
}

// Bought in a fight, the grant uses the battle's own screens and never looks for the menu's.
TEST_F(Subscription, BoughtInAFightItPaysOnTheBattlesScreens) {
  Play("until FormMenu\nwait 1.5\nbattle story hero=0\nuntil melee 10");
  // Shows that the test is worth something: with no menu there, a grant that reached for the
  // menu's screens would have nothing to use.
  ASSERT_EQ(MenuManager::Instance(), nullptr);
  GameManager& game = *GameManager::Instance();
  CC_Interface::current->isForReview = true;
  const Balance before;
  Data().OnShowSubPack();
  EXPECT_TRUE(game.formSubcription->isOpened);
  // Reports the purchase directly, without the store's sheet, so what is checked is the grant
  // alone. It is still the player's first week, which is why the trial bonus is part of the sum
  // below.
  Data().OnPurchaseSuccessful();
  // Put back before the checks, so that a failing one does not matter for the flag and the rest
  // runs in the normal presentation.
  CC_Interface::current->isForReview = false;
  EXPECT_TRUE(game.formSubcription->IsClosing());
  EXPECT_TRUE(game.formGetRewardSub->isOpened);
  EXPECT_EQ(before.Gained().coins, DataSubcription::kDailyGift.coins + DataSubcription::kTrialGift.coins);
  Play("wait 1\nclean");
}

// Only the review presentation marks the play-time box as doubled for a subscriber.
TEST_F(Subscription, InTheReviewPresentationItMarksThePlayTimeBoxDoubled) {
  Play("until FormMenu\nwait 5");
  // Good only until the restart below, which builds a new menu. After that the mark is looked up
  // again.
  const GameObject& mark = *Menu().formMenu->objX2RewardOnline;
  CC_Interface::current->isForReview = true;
  Data().OnShowSubPack();
  Subscribe();
  EXPECT_TRUE(mark.IsActiveSelf());

  // One minute later the subscription still holds, so the mark can only be missing because of the
  // presentation.
  Game().Restart(60);
  Play("until FormMenu\nwait 5");
  ASSERT_TRUE(DataSubcription::IsHeld());
  EXPECT_FALSE(Menu().formMenu->objX2RewardOnline->IsActiveSelf()) << "not in the normal presentation";
  // Applies the benefits again by hand, to show that they too leave the mark off in the normal
  // presentation.
  Data().OnGetBenefits();
  EXPECT_FALSE(Menu().formMenu->objX2RewardOnline->IsActiveSelf());
}

TEST_F(Subscription, TheFinePrintsLinksComeFromTheSettings) {
  Play("until FormMenu\nwait 1.5\ntap FormMenu/_OnClickOpenSubscription\nuntil UISubcription/_SubClick\nwait 0.5");
  // Without the settings, nothing is opened.
  Play("tap UISubcription/_TermsOfServiceClick\nwait 0.2");
  EXPECT_TRUE(Device().openedUrls.empty());
  Settings::Set(UISubcription::kTermsSetting, "https://example.org/terms");
  Settings::Set(UISubcription::kPrivacySetting, "https://example.org/privacy");
  Play("tap UISubcription/_TermsOfServiceClick\nwait 0.2\ntap UISubcription/_PrivacyPolicyClick\nwait 0.2");
  // Compares the whole list, so the order matters and the touch made before the settings existed
  // must not have left an entry.
  EXPECT_EQ(Device().openedUrls,
            (std::vector<std::string>{"https://example.org/terms", "https://example.org/privacy"}));
  EXPECT_TRUE(Menu().formSubscription->isOpened);
}

// The day is used up only when the gift is given, and a menu left before then pays nothing on the battle's screens.
TEST_F(Subscription, ASubscriberWhoLeavesTheMenuBeforeTheGiftKeepsTheDay) {
  Play("until FormMenu\nwait 1.5");
  Data().OnShowSubPack();
  Subscribe();
  Play("wait 1\ntap FormGetRewardSub/Close\nwait 1");

  Game().Restart(86400);
  // Leaves two seconds after the menu appears, before the daily gift has been given, while its
  // delay is still running.
  Play("until FormMenu 5\nwait 2\nbattle story level=1\nuntil melee 10");
  const Balance before;
  // Longer than the menu takes to give the gift, so a delayed payment that survived the change of
  // scene would show up here.
  Play("wait 6");
  EXPECT_EQ(before.Gained(), (Balance{0, 0, 0, 0, 0}));
  EXPECT_FALSE(GameManager::Instance()->formGetRewardSub->isOpened);
  // The day is not marked as used, so the gift is still owed when the player returns to the menu.
  EXPECT_NE(Prefs().GetInt(KeyData::keyResetSubNewDay), Today() + 1);
}

// The pack lists offer the subscription beside the packs until it is held, and an open list drops it when bought.
TEST_F(Subscription, ThePackListsOfferItUntilItIsHeld) {
  options.set.push_back("keyTutorialUpgrade=int:1");
  // After the store's daily look, which would pay a week bought before it once more.
  Play("until FormMenu\nwait 5\ntap FormMenu/_OnClickPack\nuntil FormSelectPack\nwait 0.6");
  FormSelectPack& list = *Menu().formSelectPack;
  // A reference to the entry itself, so the checks after the purchase see the open list change
  // without opening it again.
  const GameObject& entry = *list.arrPacks[FormSelectPack::kSubscriptionEntry];
  EXPECT_TRUE(entry.IsActiveSelf());
  Play("tap FormSelectPack/_OnClickSub\nuntil UISubcription\nwait 0.5\nclean");
  // A purchase given up leaves everything as it was, the offer still open.
  Play("tap UISubcription/_SubClick\nuntil Store/cancel 2\ntap Store/cancel\nwait 1");
  EXPECT_FALSE(DataSubcription::IsHeld());
  EXPECT_TRUE(Menu().formSubscription->isOpened);
  EXPECT_FALSE(Menu().formGetRewardSub->isOpened);
  EXPECT_TRUE(entry.IsActiveSelf());
  Subscribe();
  EXPECT_FALSE(entry.IsActiveSelf()) << "the open list drops it";
  Play("wait 1\ntap FormGetRewardSub/Close\nwait 0.8\ntap FormSelectPack/Close\nwait 0.8");

  CC_Interface::current->isForReview = true;
  Play("tap FormMenu/_OnClickPack\nuntil FormSelectPack\nwait 0.6");
  EXPECT_TRUE(Menu().formSelectPackHuman->isOpened);
  // The week was bought in the normal presentation; holding it counts in the review list as well.
  EXPECT_FALSE(Menu().formSelectPackHuman->arrPacks[FormSelectPack::kSubscriptionEntry]->IsActiveSelf());
  // The entry is not only hidden from view: a touch on it has to fail too.
  EXPECT_NE(ErrorOf("tap FormSelectPack/_OnClickSub"), "");
}

// The isle's popup offers it to a player who does not hold it, and once bought shows what it gives there.
TEST_F(Subscription, TheIslesPopupOffersItAndThenShowsItsBenefit) {
  options.set.insert(options.set.end(), {"levelStoryMax_=int:30", "keyNamePlayer=text:Mira"});
  Play(R"(until PopupDaillyChallenge 10
          wait 0.6
          tap PopupDaillyChallenge/_OnClickClose
          wait 0.8
          tap FormMenu/_OnClickPlay
          until FormSelectMode
          wait 0.6
          tap FormSelectMode/_OnClickTournamentMode
          until FormApePlanet
          wait 0.6
          tap FormApePlanet/_OnClickJoin
          until PopupPlayApePlanet
          wait 0.6)");
  // This popup belongs to the isle's form and is reached through it, not through the menu manager.
  PopupPlayApePlanet& popup = *Menu().formApePlanet->popupPlay;
  EXPECT_TRUE(popup.objBtnSub->IsActiveSelf());
  EXPECT_FALSE(popup.objBenefitSub->IsActiveSelf());
  Play("tap PopupPlayApePlanet/_OnClickSub\nuntil UISubcription\nwait 0.5");
  Subscribe();
  // The popup stays open under the offer and changes in place, from the button that sells the
  // subscription to the note of its benefit.
  EXPECT_TRUE(popup.isOpened);
  EXPECT_FALSE(popup.objBtnSub->IsActiveSelf());
  EXPECT_TRUE(popup.objBenefitSub->IsActiveSelf());
  // The 4 is the most free fights that can be banked, as the daily gift's test has it. The number
  // before it is read after the purchase, so it includes the fight just given.
  EXPECT_EQ(popup.txtCountFree->Text(), fmt::format("{}/4", DataApePlanetMode::CountFree.Get()));
}

// From the win screen, by touches: the battle's own offer, store and reward screen, and the win's bonus at once.
TEST_F(Subscription, BoughtFromTheWinScreenByTouches) {
  options.set.push_back("keyIsRemoveAds=int:1");
  Play(R"(until FormMenu
          wait 1.5
          battle story level=1
          until melee 10
          fight
          until FormWin 10
          wait 1
          tap FormWin/_OnClickShowSub
          until UISubcription
          wait 0.5)");
  // Taken on the win screen, so that what the fight itself paid before it is not counted.
  const Balance before;
  Subscribe();
  const GameManager& game = *GameManager::Instance();
  EXPECT_TRUE(game.formGetRewardSub->isOpened);
  EXPECT_FALSE(game.formWin->objPackSub->IsActiveSelf());
  EXPECT_TRUE(game.formWin->objX2VipSub->IsActiveSelf());
  // At least, not exactly: the win's own bonus for a subscriber comes on top of the two gifts.
  EXPECT_GE(before.Gained().coins, DataSubcription::kDailyGift.coins + DataSubcription::kTrialGift.coins);
  Play("wait 1\ntap FormGetRewardSub/Close\nwait 0.8");
  EXPECT_FALSE(game.formGetRewardSub->isOpened);
}

}  // namespace
}  // namespace brawlora
