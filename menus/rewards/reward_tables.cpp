/*
 * Reads the rewards table into typed vectors and checks each part as it is read: counts, order,
 * ranges and agreement between rows. The constructor does the work section by section, with one
 * helper for a pass gift and one for a calendar gift. A value that breaks a rule ends in a Fail
 * call on the row or field concerned. The calendar's days must be read before its hero days, which
 * look them up by number.
 */
#include "menus/rewards/reward_tables.h"

#include <algorithm>

#include "engine/services/table.h"
#include "menus/popups/popup_gift_hero.h"

namespace brawlora {
namespace {

// 1518, the upper end of the range allowed for a level's stars.
constexpr int kMostStars = 506 * 3;
constexpr float kSecondsAnHour = 3600;

/// One of a pass level's gifts: coins, PvP coins, souls of a kind, or a hero that the gifted-hero popup can show.
GiftDataPass ReadPassGift(const TableRow& row) {
  // The keys are tried in this order and the first one present wins: a row with both coins and a
  // hero gives the coins.
  if (row.Has("coins")) return {.typeGift = TypeUnlock::Coin, .valueGift = row["coins"].Int(1)};
  if (row.Has("pvpCoins")) return {.typeGift = TypeUnlock::CoinPvp, .valueGift = row["pvpCoins"].Int(1)};
  if (row.Has("souls")) {
    const auto soul = ReadEnum<SoulsID>(row["soul"]);
    if (soul == SoulsID::NOTHING) row["soul"].Fail("must be a soul");
    return {.typeGift = TypeUnlock::Souls, .valueGift = row["souls"].Int(1), .idSoul = soul};
  }
  if (row.Has("hero")) {
    const int hero = row["hero"].Int(0);
    // The popup counts from kFirstHero, so the offset must map back to the same hero, or the popup
    // would show another one than the gift unlocks.
    if (PopupGiftHero::HeroShownAs(hero - PopupGiftHero::kFirstHero) != hero) {
      row["hero"].Fail("must be a hero that the gift popup shows by its number less 59");
    }
    return {.typeGift = TypeUnlock::Hero, .heroId = hero, .indexHero = hero};
  }
  // Fail must not return here, since the function has no value to give after it.
  row.Fail("gives nothing");
}

/// A calendar day's gift of one cycle. The first cycle pays only coins and souls.
void ReadDayGift(const TableRow& row, bool firstCycle, ResourceGame& type, SoulsID& soul, int& value) {
  // Cleared first, so that a gift of coins leaves no soul behind in the caller's field.
  soul = SoulsID::NOTHING;
  if (row.Has("coins")) {
    type = ResourceGame::Coin;
    value = row["coins"].Int(1);
  } else if (row.Has("souls")) {
    type = ResourceGame::Soul;
    value = row["souls"].Int(1);
    soul = ReadEnum<SoulsID>(row["soul"]);
    if (soul == SoulsID::NOTHING) row["soul"].Fail("must be a soul");
  } else if (row.Has("pvpCoins") && !firstCycle) {
    type = ResourceGame::CoinPvp;
    value = row["pvpCoins"].Int(1);
  } else {
    row.Fail(firstCycle ? "must give coins or souls" : "must give coins, PvP coins or souls");
  }
}

}  // namespace

const RewardTables& RewardTables::Get() {
  static const RewardTables tables;
  return tables;
}

RewardTables::RewardTables() {
  const TableRow file = TableRow::Load("tables/rewards.json");
  const TableRow playTime = file["playTime"];
  timerTarget = playTime["targets"].Floats(kPlayTimeSteps);
  // Five boxes a day are meant to be earned in one sitting.
  for (const float target : timerTarget) {
    // TimerOnlineReward divides by these, which rules out 0, and its label prints the hour as a
    // fixed 0, which rules out 3600; 3599 passes.
    if (target <= 0 || target >= kSecondsAnHour) playTime["targets"].Fail("must each be above 0 and under an hour");
  }
  lstCoinAddOnline = playTime["coins"].Ints(kPlayTimeDays);

  const TableRow calendar = file["calendar"];
  for (const TableRow& row : calendar["days"].Rows(kCalendarDays)) {
    GiftDailyData day{.day = row["day"].Int(1, kCalendarDays)};
    // Row n must say day n: with two days stored, the next must be 3. The lookup by `day - 1` for
    // the hero days rests on this.
    if (day.day != std::ssize(arrGiftDaily) + 1) row["day"].Fail("is out of order");
    GiftDaily& gift = day.giftDaily;
    // Mind the names: typesoulStart takes the first cycle's soul, and typesoul that of the later
    // cycles.
    ReadDayGift(row["first"], true, gift.type, gift.typesoulStart, gift.value);
    ReadDayGift(row["later"], false, gift.typeNextMonth, gift.typesoul, gift.valueNextMonth);
    arrGiftDaily.push_back(day);
  }
  for (const TableRow& row : calendar["heroDays"].Rows()) {
    const HeroDay day{.day = row["day"].Int(1, kCalendarDays),
                      .hero = Prize::Hero(row["hero"].Int(0), row["display"].Int(0))};
    // An owned hero is paid in the day's coins instead.
    if (arrGiftDaily[static_cast<std::size_t>(day.day - 1)].giftDaily.type != ResourceGame::Coin) {
      row["day"].Fail("must be a day whose first gift is coins, which an owner of the hero gets instead");
    }
    // The popup's number must lead back to the hero that is unlocked, so that the player sees the
    // hero they get.
    if (PopupGiftHero::HeroShownAs(day.hero.displayId) != day.hero.hero) row["display"].Fail("shows another hero");
    heroDays.push_back(day);
  }

  int lastMilestone = 0;
  for (const TableRow& row : file["watchAds"]["milestones"].Rows(kAdsMilestones)) {
    // The lower bound makes the thresholds rise strictly: after a milestone at 30, the next must
    // be at least 31.
    adsMilestones.push_back({.maxAds = row["maxAds"].Int(lastMilestone + 1), .coinAdd = row["coins"].Int(1)});
    lastMilestone = adsMilestones.back().maxAds;
  }
  if (lastMilestone != kAdsCycle) file["watchAds"]["milestones"].Fail("must end with the cycle's 100 videos");
  coinGet = file["freeCoin"]["coinsPerVideo"].Int(1);
  coinJoinCommunity = file["freeCoin"]["joinCommunity"].Int(1);

  int lastStars = 0;
  for (const TableRow& row : file["battlePass"]["levels"].Rows()) {
    // Strictly rising as well: the first level takes at least 1 star, and two levels cannot share
    // a threshold.
    const int stars = row["stars"].Int(lastStars + 1, kMostStars);
    dataBattlePass.push_back(
        {.valueCondition = stars, .giftFree = ReadPassGift(row["free"]), .giftGlory = ReadPassGift(row["member"])});
    lastStars = stars;
  }
  if (dataBattlePass.empty()) file["battlePass"]["levels"].Fail("has no levels");

  const TableRow wheel = file["wheel"];
  freeSpinSeconds = wheel["freeSpinSeconds"].Int(1);
  const std::vector<TableRow> slots = wheel["slots"].Rows(kWheelSlots);
  for (std::size_t index = 0; index < slots.size(); ++index) {
    const TableRow& row = slots[index];
    WheelSlot slot{.weight = row["weight"].Float(0.001f)};
    if (row.Has("hero")) {
      slot.prize = Prize::Hero(row["hero"].Int(0), row["display"].Int(0));
    } else {
      slot.prize = Prize::Coins(row["coins"].Int(1));
    }
    const bool heroSlot = std::ranges::find(kWheelHeroSlots, static_cast<int>(index)) != kWheelHeroSlots.end();
    // Checked both ways: slot 5 with coins fails, and so does slot 0 with a hero.
    if (heroSlot != (slot.prize.kind == Prize::Kind::Hero)) row.Fail(heroSlot ? "must give a hero" : "must give coins");
    wheelSlots.push_back(slot);
  }
}

}  // namespace brawlora
