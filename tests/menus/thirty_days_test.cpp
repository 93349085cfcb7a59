// Thirty days of one player, from the week before the new year into January, played by touches: the calendar that
// opens itself each morning and runs into its second cycle, the weekly subscription bought on the first day and paid
// each day until its week is over, and the limits, deals and sales that each new day renews. Most mornings the game is
// launched afresh; on some the player left it running overnight and comes back to the menu from a fight, which is
// the other way that a new day is seen.
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "engine/services/store.h"
#include "engine/time/date_time.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/key_data.h"
#include "foundation/player/variable_system.h"
#include "menus/daily_deals/form_daily_deals.h"
#include "menus/flash_sale/form_flash_sale.h"
#include "menus/flash_sale/item_flash_sale.h"
#include "menus/flash_sale/set_timer_flash_sale.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_gift_hero.h"
#include "menus/rewards/form_daily_gift.h"
#include "menus/rewards/prize.h"
#include "menus/rewards/reward_tables.h"
#include "menus/rewards/timer_online_reward.h"
#include "menus/subscription/data_subcription.h"
#include "menus/subscription/form_get_reward_sub.h"
#include "menus/subscription/ui_subcription.h"
#include "menus/wheel/form_lucky_wheel.h"
#include "menus/wheel/mini_game.h"
#include "modes/ape_planet/data_ape_planet_mode.h"
#include "modes/daily_challenge/daily_challenge_data.h"
#include "modes/daily_challenge/popup_daily_challenge.h"
#include "modes/souls/form_soul_manager.h"
#include "tests/menus/menu_roads.h"
#include "tests/support/play_test.h"

namespace brawlora {
namespace {

constexpr int kDays = 30;
constexpr int kCycle = 28;
constexpr int kSoulKinds = 10;
/// The first morning; the year ends after the twelfth day.
const DateTime kFirstMorning = DateTime::Of(2026, 12, 20, 9);
constexpr int kLastDayOfTheYear = 12;
/// The week bought on the first morning is still in force the next six mornings at nine, and over on the eighth at ten.
constexpr int kLastPaidDay = 7;
/// On this morning the player quits between the calendar's gift and the subscription's.
constexpr int kLeftEarly = 5;

/// What the player owns that the calendar and the subscription pay in.
struct Wallet {
  int coins = 0;
  int pvpCoins = 0;
  std::array<int, kSoulKinds> souls{};

  static Wallet Now() {
    Wallet wallet{VariableSystem::Coins, VariableSystem::CoinPvp, {}};
    for (int kind = 0; kind < kSoulKinds; ++kind) wallet.souls[kind] = VariableSystem::GetCountSouls(SoulsID(kind));
    return wallet;
  }
  Wallet Since(const Wallet& before) const {
    Wallet gained{coins - before.coins, pvpCoins - before.pvpCoins, {}};
    for (int kind = 0; kind < kSoulKinds; ++kind) gained.souls[kind] = souls[kind] - before.souls[kind];
    return gained;
  }
  Wallet& Add(const Prize& prize) {
    if (prize.kind == Prize::Kind::Coins) coins += prize.amount;
    if (prize.kind == Prize::Kind::PvpCoins) pvpCoins += prize.amount;
    if (prize.kind == Prize::Kind::Souls) souls[static_cast<std::size_t>(prize.soul)] += prize.amount;
    return *this;
  }
  Wallet& Add(const SubscriptionGift& gift) {
    coins += gift.coins;
    pvpCoins += gift.pvpCoins;
    souls[static_cast<std::size_t>(gift.soul)] += gift.souls;
    return *this;
  }
  bool operator==(const Wallet&) const = default;
};

void PrintTo(const Wallet& w, std::ostream* out) {
  *out << fmt::format("{{coins {}, pvp coins {}, souls {}}}", w.coins, w.pvpCoins, fmt::join(w.souls, " "));
}

/// How the player comes to a new morning.
enum class Arrival { Launch, FromAFight };

class ThirtyDaysSlow : public PlayTest {
 protected:
  ThirtyDaysSlow() {
    options.engine.simulatedStart = kFirstMorning;
    // Past the first lessons, far enough in the story for the daily challenge, and with no interstitials.
    options.set = {"keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1", "levelStoryMax_=int:12",
                   "keyIsRemoveAds=int:1"};
    calendarClaimedOnFirstDay = false;
  }

  static MenuManager& Menu() { return *MenuManager::Instance(); }
  static FormDailyGift& Calendar() { return *Menu().formDailyGift; }
  static int Today() { return Clock::Now().DayOfYear(); }
  static DateTime Morning(int day, int hour = 9) {
    return kFirstMorning.AddDays(day - 1).AddSeconds((hour - 9) * 3600);
  }
  bool CanTap(std::string_view button) { return ErrorOf(fmt::format("until {} 0", button)).empty(); }

  /// Comes to that morning and waits until the menu is there, before anything of the start routine has run.
  void Arrive(int day, Arrival arrival, int hour = 9) {
    const DateTime when = Morning(day, hour);
    if (arrival == Arrival::Launch) {
      Game().Restart(when - Clock::Now());
    } else {
      Play(fmt::format("background {}", when - Clock::Now()));
      Play(R"(battle training hero=0
              until pause 20
              tap pause
              until FormPause/_GoHome 5
              tap FormPause/_GoHome)");
    }
    Play("until FormMenu 20");
    ASSERT_EQ(Clock::Now().Date(), Morning(day).Date()) << "day " << day;
  }

  /// Everything that a new day renews, looked at as the menu opens.
  void ExpectANewDay(int day) {
    SCOPED_TRACE(fmt::format("the new day {} ({})", day, Clock::Now().ToString()));
    const Store& prefs = Prefs();
    EXPECT_EQ(prefs.GetInt(KeyData::keyResetDay), Today());
    EXPECT_EQ(prefs.GetInt(KeyData::keyDayGiftOnline), day) << "a day count that the year's end does not break";
    EXPECT_EQ(prefs.GetInt(KeyData::keyOnlineRewardIndex), 0) << "the play-time boxes";
    EXPECT_EQ(prefs.GetInt(KeyData::keyAutoOpenDaily), 0);
    EXPECT_EQ(VariableSystem::CountWatchAds, 0);
    EXPECT_EQ(VariableSystem::CoinPvpGiftInDay, 0);
    EXPECT_EQ(VariableSystem::CoinNormalGiftInPvp, 0);
    for (int kind = 0; kind < kSoulKinds; ++kind) EXPECT_EQ(*VariableSystem::SoulsBoughtInDay(SoulsID(kind)), 0);
    EXPECT_EQ(VariableSystem::IndexJoinPowerMode, 0);
    EXPECT_TRUE(VariableSystem::IsCanPlayPowerMode);
    EXPECT_EQ(DataApePlanetMode::CountFree, 3);
    EXPECT_EQ(VariableSystem::IsPlayedChallenge, 0);
    EXPECT_TRUE(DailyChallengeData::IsFree);
    EXPECT_FALSE(VariableSystem::isRdDailyDeal) << "the daily deals are drawn again";
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(prefs.GetInt(KeyData::Indexed(KeyData::kPurchaseOkPack, i)), 0) << "deal " << i;
      EXPECT_FALSE(prefs.GetBool(FormFlashSale::BoughtKey(i))) << "flash-sale offer " << i;
    }
    const DateTime saleEnds = SetTimerFlashSale::ReadTimestamp(SetTimerFlashSale::kEndKey, DateTime());
    EXPECT_NEAR(saleEnds - Clock::Now(), SetTimerFlashSale::kSaleSeconds, 2) << "the flash sale's window";
    const DataSubcription& offers = *DataSubcription::instance;
    for (const int shown : {offers.CountShowDailyGift(), offers.CountShowWinStory(), offers.CountShowEndFreeApe(),
                            offers.CountShowAdsApePlanet()}) {
      EXPECT_EQ(shown, 0) << "the subscription's offers";
    }
  }

  /// The calendar opens by itself and claims the day's entry. With the subscription held, its gift follows, and with
  /// it the calendar's entry a second time.
  void ClaimTheDay(int day, bool launched, bool subscribed) {
    SCOPED_TRACE(fmt::format("day {}", day));
    Play("until FormDailyGift 5");
    const int entry = (day - 1) % kCycle + 1;
    const int cycle = (day - 1) / kCycle;
    EXPECT_EQ(Calendar().indexWeek, cycle);
    const std::string texts = Play("screen")["texts"].Dump();
    EXPECT_NE(texts.find(fmt::format("\"Day {}\"", cycle * kCycle + entry)), std::string::npos) << texts;
    const Prize gift = Calendar().GiftOn(entry);
    if (cycle > 0) {
      const GiftDaily& row = RewardTables::Get().arrGiftDaily[static_cast<std::size_t>(entry - 1)].giftDaily;
      EXPECT_EQ(gift.amount, row.valueNextMonth) << "the second column";
    }
    const HeroID hero = HeroOn(entry, cycle);
    const bool heroDue = hero >= 0 && !DataCache::arrCharData[static_cast<std::size_t>(hero)].isUnlock;
    const Wallet before = Wallet::Now();
    Play("wait 0.8");
    EXPECT_EQ(Prefs().GetInt(KeyData::keygiftDailyPresent), entry);
    EXPECT_EQ(Prefs().GetInt(KeyData::keyPrevDay), Today());
    Wallet expected;
    if (heroDue) {
      EXPECT_TRUE(DataCache::arrCharData[static_cast<std::size_t>(hero)].isUnlock);
      EXPECT_TRUE(Menu().formGiftHero->isOpened);
    } else {
      expected.Add(gift);
    }
    EXPECT_EQ(Wallet::Now().Since(before), expected) << "the entry's own gift";

    Play("wait 4.5");
    EXPECT_EQ(Menu().formGetRewardSub->isOpened, subscribed);
    // The repeat finds a hero of the day already given, and pays the day's coins instead.
    if (subscribed) expected.Add(DataSubcription::kDailyGift).Add(gift);
    EXPECT_EQ(Wallet::Now().Since(before), expected);
    EXPECT_EQ(DataApePlanetMode::CountFree, subscribed ? 4 : 3) << "the subscription's free isle fight";
    // Coming back from a fight the store has long been ready: it looks at the subscription on a launch.
    EXPECT_EQ(Prefs().GetInt(KeyData::keyResetSubNewDay) == Today(), launched);

    // The coin popups close by themselves.
    Play("wait 2");
    if (heroDue) Play("tap PopupGiftHero/Close\nwait 0.8");
    if (subscribed) Play("tap FormGetRewardSub/Close\nwait 0.8");
    Play("tap FormDailyGift/Close\nwait 0.8");
    // The day's challenge, not offered yet today, is offered as the calendar closes.
    EXPECT_TRUE(Menu().popupDaillyChallenge->isOpened);
    // A player without the subscription is offered it when the calendar closes, once a day.
    EXPECT_EQ(Menu().formSubscription->isOpened, !DataSubcription::IsHeld());
  }

  /// The subscription's gift waits for the next launch of the day, and then comes once, with the calendar's entry.
  void LeaveBeforeTheSubscriptionsGift(int day) {
    Play("until FormDailyGift 5\nwait 0.8");
    ASSERT_EQ(Prefs().GetInt(KeyData::keygiftDailyPresent), day);
    const Prize gift = Calendar().GiftOn(day);
    ASSERT_EQ(HeroOn(day, 0), -1) << "a day whose entry is no hero";
    EXPECT_NE(Prefs().GetInt(KeyData::keyResetSubNewDay), Today());
    Game().Restart(600);
    Play("until FormMenu");
    const Wallet before = Wallet::Now();
    Play("wait 6");
    EXPECT_FALSE(Calendar().isOpened);
    ASSERT_TRUE(Menu().formGetRewardSub->isOpened);
    EXPECT_EQ(Wallet::Now().Since(before), Wallet().Add(DataSubcription::kDailyGift).Add(gift));
    EXPECT_EQ(Prefs().GetInt(KeyData::keyResetSubNewDay), Today());
    Play("tap FormGetRewardSub/Close\nwait 0.8");
    ComeBackLater(day, 12, true);
  }

  static HeroID HeroOn(int entry, int cycle) {
    if (cycle > 0) return -1;
    for (const HeroDay& heroDay : RewardTables::Get().heroDays) {
      if (heroDay.day == entry && heroDay.hero.Exists()) return heroDay.hero.hero;
    }
    return -1;
  }

  void DeclineTheOffer() { Play("tap UISubcription/_CloseClick\nwait 0.8"); }
  /// Dismissed, the challenge counts as offered for the rest of the day.
  void DismissTheChallenge() {
    Play("tap PopupDaillyChallenge/_OnClickClose\nwait 0.8");
    EXPECT_EQ(VariableSystem::IsPlayedChallenge, 1);
  }

  /// A launch later the same day pays nothing again, and offers the daily challenge if it has not been offered.
  void ComeBackLater(int day, int hour, bool challengeDue) {
    SCOPED_TRACE(fmt::format("day {} at {}:00", day, hour));
    Arrive(day, Arrival::Launch, hour);
    const Wallet before = Wallet::Now();
    Play("wait 6");
    EXPECT_FALSE(Calendar().isOpened);
    EXPECT_FALSE(Menu().formGetRewardSub->isOpened) << "no second subscription gift on one day";
    EXPECT_EQ(Wallet::Now().Since(before), Wallet{});
    EXPECT_EQ(Menu().popupDaillyChallenge->isOpened, challengeDue);
    if (challengeDue) Play("tap PopupDaillyChallenge/_OnClickClose\nwait 0.8");
    EXPECT_EQ(VariableSystem::IsPlayedChallenge, 1) << "offered today";
  }

  /// What the day's fights and shops would have spent of their limits, which the next day gives back.
  static void PlayTheDaysLimitsOut() {
    VariableSystem::CoinPvpGiftInDay = 200;
    VariableSystem::CoinNormalGiftInPvp = 500000;
    for (int kind = 0; kind < kSoulKinds; ++kind) *VariableSystem::SoulsBoughtInDay(SoulsID(kind)) = 1;
    VariableSystem::IndexJoinPowerMode = 3;
    VariableSystem::IsCanPlayPowerMode = false;
    DataApePlanetMode::CountFree = 0;
    DailyChallengeData::IsFree = false;
    DataSubcription& offers = *DataSubcription::instance;
    offers.CountShowWinStory(2);
    offers.CountShowEndFreeApe(2);
    offers.CountShowAdsApePlanet(2);
  }

  /// The calendar's offer of the subscription has been made today: closing it again makes none.
  void OfferedOncePerDay(int) {
    Play("tap FormMenu/_OnClickDailyGift\nuntil FormDailyGift\nwait 0.6\ntap FormDailyGift/Close\nwait 0.8");
    EXPECT_FALSE(Menu().formSubscription->isOpened);
    EXPECT_EQ(DataSubcription::instance->CountShowDailyGift(), 1);
  }

  void WatchAnAd(const std::string& button) {
    Play("tap " + button + "\nuntil Ad/close 10\nwait 6\ntap Ad/close\nwait 1.5\ntap PopupGetCoin/Close\nwait 0.6");
  }

  /// The day's last two videos; then the screen waits for the next day.
  void WatchTheLastAds(int) {
    // The earlier videos of the day, which were also the cycle's but for its last two.
    VariableSystem::CountWatchAds = 18;
    VariableSystem::CountWatchAdsAll = 98;
    Play("tap FormMenu/_OnClickWatchAds\nuntil FormWatchAds\nwait 0.6");
    WatchAnAd("FormWatchAds/_OnClickWatchAds");
    WatchAnAd("FormWatchAds/_OnClickWatchAds");
    EXPECT_EQ(VariableSystem::CountWatchAds, 20);
    EXPECT_EQ(VariableSystem::CountWatchAdsAll, 100);
    EXPECT_FALSE(CanTap("FormWatchAds/_OnClickWatchAds"));
    Play("tap FormWatchAds/Close\nwait 0.8");
  }

  /// The next day the videos pay again, in the cycle that the new day began.
  void WatchAnAdAgain(int) {
    EXPECT_EQ(VariableSystem::CountWeekAds, 1);
    EXPECT_EQ(VariableSystem::CountWatchAdsAll, 0);
    Play("tap FormMenu/_OnClickWatchAds\nuntil FormWatchAds\nwait 0.6");
    const int coins = VariableSystem::Coins;
    WatchAnAd("FormWatchAds/_OnClickWatchAds");
    EXPECT_GT(VariableSystem::Coins, coins);
    EXPECT_EQ(VariableSystem::CountWatchAds, 1);
    EXPECT_EQ(VariableSystem::CountWatchAdsAll, 1);
    Play("tap FormWatchAds/Close\nwait 0.8");
  }

  /// One offer bought; once the window is over the others are sold out.
  void BuyInTheFlashSale(int) {
    Play(R"(tap FormMenu/_OnClickOpenFlashSale
            until FormFlashSale
            wait 0.6)");
    PayAtTheStore("FormFlashSale/_OnClickBuy:1");
    Play(R"(until PopupGiftHero 5
            tap PopupGiftHero/Close
            wait 0.8
            tap FormFlashSale/Close
            wait 0.8)");
    EXPECT_TRUE(Prefs().GetBool(FormFlashSale::BoughtKey(1)));
    EXPECT_TRUE(CanTap("FormMenu/_OnClickOpenFlashSale")) << "two offers are left";
    Play(fmt::format("background {}\ntap FormMenu/_OnClickOpenFlashSale\nuntil FormFlashSale\nwait 0.6",
                     SetTimerFlashSale::kSaleSeconds + 60));
    EXPECT_FALSE(Menu().formFlashSale->arrItemFlashSale[0]->isAvailable);
    EXPECT_FALSE(CanTap("FormFlashSale/_OnClickBuy:0"));
    Play("tap FormFlashSale/Close\nwait 0.8");
  }

  /// The next day's window sells the offers that were left.
  void FlashSaleOpenAgain(int) {
    Play("tap FormMenu/_OnClickOpenFlashSale\nuntil FormFlashSale\nwait 0.6");
    EXPECT_GT(SetTimerFlashSale::instant->secondsFlashSale, SetTimerFlashSale::kSaleSeconds - 120);
    EXPECT_TRUE(Menu().formFlashSale->arrItemFlashSale[0]->isAvailable);
    Play(
        "tap FormFlashSale/_OnClickBuy:0\nuntil Store/cancel\ntap Store/cancel\nwait 0.8\ntap "
        "FormFlashSale/Close\nwait 0.8");
  }

  void OpenTheDeals() {
    Play(kToTheDailyDeals);
    EXPECT_TRUE(VariableSystem::isRdDailyDeal);
  }

  /// A deal bought is gone for the rest of the day.
  void BuyADeal(int) {
    OpenTheDeals();
    PayAtTheStore("FormDailyDeals/_OnClickBuy:0");
    Play("wait 3");
    EXPECT_EQ(Prefs().GetInt(KeyData::Indexed(KeyData::kPurchaseOkPack, 0)), 1);
    EXPECT_FALSE(CanTap("FormDailyDeals/_OnClickBuy:0"));
    Play("tap FormSoulManager/_OnClickBack\nwait 0.8");
  }

  /// The next day's deals are drawn again, and each can be bought.
  void DealsAgain(int) {
    OpenTheDeals();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(CanTap(fmt::format("FormDailyDeals/_OnClickBuy:{}", i))) << i;
    Play("tap FormSoulManager/_OnClickBack\nwait 0.8");
  }

  /// A free spin of the wheel, whose cooldown a day's move of the device's clock does not end.
  void SpinTheWheel(int day) {
    Play("tap FormMenu/_OnClickLuckyWheel\nuntil FormLuckyWheel\nwait 0.8\ntap FormLuckyWheel/StartSpinning\nwait 10");
    CloseWhatThePrizeOpened();
    EXPECT_FALSE(Menu().formLuckyWheel->miniGame_Controller->btnFree->interactable);
    Play("tap FormLuckyWheel/Close\nwait 0.8\nclock 86400\nbackground 60");
    Play("tap FormMenu/_OnClickLuckyWheel\nuntil FormLuckyWheel\nwait 0.8");
    EXPECT_FALSE(Menu().formLuckyWheel->miniGame_Controller->btnFree->interactable);
    // Nor does an hour's move and a launch later the same day.
    Play("tap FormLuckyWheel/Close\nwait 0.8\nclock -86400\nclock 3600");
    ComeBackLater(day, 13, false);
    Play("tap FormMenu/_OnClickLuckyWheel\nuntil FormLuckyWheel\nwait 0.8");
    EXPECT_FALSE(Menu().formLuckyWheel->miniGame_Controller->btnFree->interactable);
    // Four hours on the device's clock since the spin, three of them real.
    EXPECT_TRUE(Menu().formLuckyWheel->miniGame_Controller->txtCountTimeFree->Text().starts_with("21:"))
        << Menu().formLuckyWheel->miniGame_Controller->txtCountTimeFree->Text();
    Play("tap FormLuckyWheel/Close\nwait 0.8\nclock -3600");
  }

  /// The next morning comes a little before the day since the spin is over, and then the wheel is free again.
  void SpinAgain(int) {
    Play("tap FormMenu/_OnClickLuckyWheel\nuntil FormLuckyWheel\nwait 0.8");
    EXPECT_FALSE(Menu().formLuckyWheel->miniGame_Controller->btnFree->interactable);
    Play(
        "tap FormLuckyWheel/Close\nwait 0.8\nbackground 120\ntap FormMenu/_OnClickLuckyWheel\nuntil "
        "FormLuckyWheel\nwait 0.8");
    EXPECT_TRUE(Menu().formLuckyWheel->miniGame_Controller->btnFree->interactable);
    Play("tap FormLuckyWheel/Close\nwait 0.8");
  }

  void CloseWhatThePrizeOpened() {
    Play("wait 2.5");
    if (Menu().formGiftHero->isOpened) Play("tap PopupGiftHero/Close\nwait 0.8");
  }

  /// The day's first play-time box, after its minute of play; the day count has long passed the last amount's.
  void ClaimAPlayTimeBox(int) {
    Play("wait 60");
    ASSERT_TRUE(TimerOnlineReward::instance->isDoneRunTime);
    const int coins = VariableSystem::Coins;
    Play("tap FormMenu/_OnClickGetGiftOnline\nwait 2.5");
    EXPECT_EQ(VariableSystem::Coins - coins, RewardTables::Get().lstCoinAddOnline.back());
    EXPECT_EQ(TimerOnlineReward::instance->indexOnlineReward, 1);
  }

  using Use = void (ThirtyDaysSlow::*)(int);
  /// What the player does on some of the days, beside the calendar.
  const std::map<int, Use> kUses{
      {8, &ThirtyDaysSlow::OfferedOncePerDay},   {9, &ThirtyDaysSlow::WatchTheLastAds},
      {10, &ThirtyDaysSlow::WatchAnAdAgain},     {11, &ThirtyDaysSlow::BuyInTheFlashSale},
      {12, &ThirtyDaysSlow::FlashSaleOpenAgain}, {13, &ThirtyDaysSlow::BuyADeal},
      {14, &ThirtyDaysSlow::DealsAgain},         {15, &ThirtyDaysSlow::SpinTheWheel},
      {16, &ThirtyDaysSlow::SpinAgain},          {17, &ThirtyDaysSlow::ClaimAPlayTimeBox},
  };

  void Subscribe() {
    Play("until UISubcription/_SubClick 2");
    PayAtTheStore("UISubcription/_SubClick");
    Play("wait 0.6");
  }
};

TEST_F(ThirtyDaysSlow, TheCalendarRunsIntoItsSecondCycleAndEachDayRenewsWhatItLimits) {
  ASSERT_EQ(Morning(kLastDayOfTheYear).DayOfYear(), 365);
  ASSERT_EQ(Morning(kLastDayOfTheYear + 1).DayOfYear(), 1);

  // The first morning: the calendar gives its first hero, and closing it offers the subscription, which is bought.
  Play("until FormMenu");
  ExpectANewDay(1);
  ClaimTheDay(1, true, false);
  const Wallet before = Wallet::Now();
  Subscribe();
  ASSERT_TRUE(DataSubcription::IsHeld());
  ASSERT_TRUE(Menu().formGetRewardSub->isOpened);
  EXPECT_EQ(Wallet::Now().Since(before), Wallet().Add(DataSubcription::kDailyGift).Add(DataSubcription::kTrialGift));
  Play("wait 1\ntap FormGetRewardSub/Close\nwait 0.8");
  DismissTheChallenge();
  ComeBackLater(1, 11, false);
  ComeBackLater(1, 15, false);

  for (int day = 2; day <= kDays; ++day) {
    SCOPED_TRACE(fmt::format("day {}", day));
    // Left running over four nights, one of them the year's last; launched afresh on every other morning.
    const bool overnight = day == kLastDayOfTheYear - 1 || day == kLastDayOfTheYear + 1 || day == 20 || day == 25;
    Arrive(day, overnight ? Arrival::FromAFight : Arrival::Launch, day == kLastPaidDay + 1 ? 10 : 9);
    ExpectANewDay(day);
    if (day == kLeftEarly) {
      LeaveBeforeTheSubscriptionsGift(day);
    } else {
      ClaimTheDay(day, !overnight, day <= kLastPaidDay);
      if (!DataSubcription::IsHeld()) DeclineTheOffer();
      DismissTheChallenge();
    }
    if (day == 3 || day == 6) ComeBackLater(day, 13, false);
    if (const auto use = kUses.find(day); use != kUses.end()) (this->*use->second)(day);
    PlayTheDaysLimitsOut();
  }
  EXPECT_EQ(Calendar().indexWeek, 1);
  EXPECT_EQ(Calendar().dayGiftPresent, 2);
  EXPECT_EQ(Clock::Now().Year(), kFirstMorning.Year() + 1);
}

}  // namespace
}  // namespace brawlora
