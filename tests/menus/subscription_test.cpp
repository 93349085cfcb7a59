// The weekly subscription: its grant, its daily gift from the menu, its reward screen, and the offers that a day makes.
#include <gtest/gtest.h>

#include "battle/match/game_manager.h"
#include "engine/services/store.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/links.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/key_data.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "menus/rewards/form_daily_gift.h"
#include "menus/subscription/data_subcription.h"
#include "menus/subscription/form_get_reward_sub.h"
#include "menus/subscription/ui_subcription.h"
#include "modes/ape_planet/data_ape_planet_mode.h"
#include "online/store/cc_iap.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

struct Balance {
  int coins = VariableSystem::Coins;
  int pvpCoins = VariableSystem::CoinPvp;
  int soul2 = VariableSystem::GetCountSouls(SoulsID::Soul2);
  int soul5 = VariableSystem::GetCountSouls(SoulsID::Soul5);
  int apeFights = DataApePlanetMode::CountFree;

  Balance Gained() const {
    const Balance now;
    return {now.coins - coins, now.pvpCoins - pvpCoins, now.soul2 - soul2, now.soul5 - soul5,
            now.apeFights - apeFights};
  }
  bool operator==(const Balance&) const = default;
};

void PrintTo(const Balance& b, std::ostream* out) {
  *out << fmt::format("{{coins {}, pvp {}, soul2 {}, soul5 {}, ape {}}}", b.coins, b.pvpCoins, b.soul2, b.soul5,
                      b.apeFights);
}

class Subscription : public PlayTest {
 protected:
  /// A player past the first lessons.
  Subscription() { options.set = {"keyTutorialInGame=int:1"}; }

  static DataSubcription& Data() { return *DataSubcription::instance; }
  static MenuManager& Menu() { return *MenuManager::Instance(); }
  static int Today() { return EngineOptions{}.simulatedStart->DayOfYear(); }
  std::string Texts() { return Play("screen")["texts"].Dump(); }
  void Subscribe() {
    Play(
        "until UISubcription/_SubClick 2\ntap UISubcription/_SubClick\nuntil Store/confirm 2\ntap Store/confirm\nwait "
        "0.6");
  }
};

TEST_F(Subscription, AFirstWeekPaysTheDayAndTheTrialBonusAndTheScreenWaitsForTheBonus) {
  Play("until FormMenu\nwait 1.5");
  const Balance before;
  Play("tap FormMenu/_OnClickOpenSubscription\nwait 0.5\nclean");
  const std::string texts = Texts();
  EXPECT_NE(texts.find("3 days free, then US$4.99/week"), std::string::npos) << texts;
  Subscribe();

  EXPECT_TRUE(DataSubcription::IsHeld());
  EXPECT_TRUE(Menu().formSubscription->IsClosing()) << "the offer closes";
  ASSERT_TRUE(Menu().formGetRewardSub->isOpened);
  const SubscriptionGift day = DataSubcription::kDailyGift, trial = DataSubcription::kTrialGift;
  EXPECT_EQ(before.Gained(),
            (Balance{day.coins + trial.coins, day.pvpCoins + trial.pvpCoins, day.souls, trial.souls, day.apeFights}));
  EXPECT_TRUE(VariableSystem::IsSubcriptionTrialed);

  // Until the bonus has joined it, the screen cannot be closed.
  Play("tap FormGetRewardSub/Close\nwait 0.3");
  EXPECT_TRUE(Menu().formGetRewardSub->isOpened);
  Play("wait 0.6\nclean\ntap FormGetRewardSub/Close\nwait 0.8");
  EXPECT_FALSE(Menu().formGetRewardSub->isOpened);
}

TEST_F(Subscription, ASubscriberIsPaidOnceADayWhenTheStoreIsReadyAndTheCalendarsGiftComesTwice) {
  Play("until FormMenu\nwait 1.5");
  Data().OnShowSubPack();
  Subscribe();
  Play("wait 1\ntap FormGetRewardSub/Close\nwait 1");

  // The next day the calendar claims its first entry by itself, a hero; the subscriber's repeat of it pays its coins.
  Game().Restart(86400);
  Play("until FormDailyGift 5");
  const Balance before;
  Play("wait 0.8");
  ASSERT_TRUE(DataCache::arrCharData[32].isUnlock);
  EXPECT_NE(Prefs().GetInt(KeyData::keyResetSubNewDay), Today() + 1) << "not before the gift is given";
  Play("wait 4");
  ASSERT_TRUE(Menu().formGetRewardSub->isOpened);
  EXPECT_EQ(Prefs().GetInt(KeyData::keyResetSubNewDay), Today() + 1);
  const SubscriptionGift day = DataSubcription::kDailyGift;
  EXPECT_EQ(before.Gained(),
            (Balance{day.coins + Menu().formDailyGift->GiftOn(1).amount, day.pvpCoins, day.souls, 0, day.apeFights}));

  // The store's second word on one day gives nothing more.
  const Balance once;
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

  Game().Restart(8 * 86400);
  Play("until FormMenu\nwait 6");
  EXPECT_FALSE(DataSubcription::IsHeld());
  EXPECT_FALSE(Menu().formGetRewardSub->isOpened);
  EXPECT_EQ(Prefs().GetInt(KeyData::keyResetSubNewDay), Today() + 8) << "a day without the subscription is used too";

  // The offer now asks the plain price, and a new week pays the day alone.
  // Closing the calendar offers it again.
  Play("tap PopupGiftHero/Close\nwait 1\ntap FormDailyGift/Close\nuntil UISubcription 2\nwait 0.5");
  EXPECT_NE(Texts().find("US$4.99/week"), std::string::npos);
  EXPECT_EQ(Texts().find("3 days free"), std::string::npos);
  const Balance before;
  Subscribe();
  const SubscriptionGift day = DataSubcription::kDailyGift;
  EXPECT_EQ(before.Gained().coins, day.coins);
  EXPECT_EQ(before.Gained().soul5, 0);
  Play("tap FormGetRewardSub/Close\nwait 0.8");
  EXPECT_FALSE(Menu().formGetRewardSub->isOpened) << "no bonus holds it open";
}

// The stand-in store keeps the week's times as text: written the same in every language, and an unreadable one is no
// subscription at all.
TEST_F(Subscription, ItsStoredTimesAreWrittenPlainlyAndAnUnreadableOneHoldsNothing) {
  options.set.push_back("keyLanguage=int:3");
  Play("until FormMenu\nwait 1.5");
  std::string expiresKey;
  for (const CC_IAP::IdProduct& row : CC_IAP::current->idProductIAP) {
    if (row.idProd == UISubcription::subID) expiresKey = "standInStore.subscription." + row.idAndroid + ".expires";
  }
  Data().OnShowSubPack();
  Subscribe();
  ASSERT_TRUE(DataSubcription::IsHeld());
  EXPECT_TRUE(PlainPrefs().GetString(expiresKey).starts_with("2027-01-11T12:00")) << PlainPrefs().GetString(expiresKey);

  PlainPrefs().SetString(expiresKey, "next Tuesday");
  Game().Restart(86400);
  Play("until FormMenu\nwait 6");
  EXPECT_FALSE(DataSubcription::IsHeld());
  EXPECT_FALSE(Menu().formGetRewardSub->isOpened);
}

TEST_F(Subscription, TheDailyGiftBanksFreeIsleFightsUpToFour) {
  Play("until FormMenu\nwait 1.5");
  for (const auto& [held, after] : {std::pair{2, 3}, {3, 4}, {4, 4}}) {
    DataApePlanetMode::CountFree = held;
    Data().OnGetGiftEveryday();
    EXPECT_EQ(DataApePlanetMode::CountFree, after) << held;
  }
}

// Each place that offers it does so up to its own limit a day, and only to a player who does not hold it.
TEST_F(Subscription, EachPlaceOffersItUpToItsDailyLimit) {
  options.set.push_back("keyTutorialUpgrade=int:1");
  Play("until FormMenu\nwait 1.5");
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
    offer.isOpened = false;
    (Data().*place.check)();
    return offer.isOpened;
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.name);
    if (place.limit != &CC_Interface::limitShowSubDailyGift) {
      EXPECT_FALSE(shows(place)) << "no limit until a configuration gives one";
      facade.*place.limit = 2;
    }
    const int limit = facade.*place.limit;
    for (int shown = 0; shown < limit; ++shown) EXPECT_TRUE(shows(place)) << shown;
    EXPECT_FALSE(shows(place));
    EXPECT_EQ((Data().*place.count)(), limit);
    Data().ResetKey();
    EXPECT_TRUE(shows(place)) << "a new day";
    EXPECT_EQ(Prefs().GetInt(place.limit == &CC_Interface::limitShowSubWinStory     ? KeyData::keyCountShowSubWinStory
                             : place.limit == &CC_Interface::limitShowSubDailyGift  ? KeyData::keyCountShowSubDailyGift
                             : place.limit == &CC_Interface::limitShowSubEndFreeApe ? KeyData::keyCountShowSubEndFreeApe
                                                                                    : KeyData::keyCountShowSubAdsApe),
              1)
        << "stored as it changes";

    Data().ResetKey();
    facade.isForReview = true;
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
  for (const Place& place : places) EXPECT_FALSE(shows(place)) << place.name;
}

TEST_F(Subscription, TheCalendarOffersItOnlyAfterBothFirstLessons) {
  Play("until FormMenu\nwait 1.5");
  UISubcription& offer = *Menu().formSubscription;
  Data().OnCheckShowDailyGift();
  EXPECT_FALSE(offer.isOpened) << "the upgrade lesson is still to come";
  Prefs().SetInt(KeyData::keyTutorialUpgrade, 1);
  Data().OnCheckShowDailyGift();
  EXPECT_TRUE(offer.isOpened);
}

// Bought in a fight, the grant uses the battle's own screens and never looks for the menu's.
TEST_F(Subscription, BoughtInAFightItPaysOnTheBattlesScreens) {
  Play("until FormMenu\nwait 1.5\nbattle story hero=0\nuntil melee 10");
  ASSERT_EQ(MenuManager::Instance(), nullptr);
  GameManager& game = *GameManager::Instance();
  CC_Interface::current->isForReview = true;
  const Balance before;
  Data().OnShowSubPack();
  EXPECT_TRUE(game.formSubcription->isOpened);
  Data().OnPurchaseSuccessful();
  CC_Interface::current->isForReview = false;
  EXPECT_TRUE(game.formSubcription->IsClosing());
  EXPECT_TRUE(game.formGetRewardSub->isOpened);
  EXPECT_EQ(before.Gained().coins, DataSubcription::kDailyGift.coins + DataSubcription::kTrialGift.coins);
  Play("wait 1\nclean");
}

}  // namespace
}  // namespace brawlora
