// The numbers of the free rewards: "tables/rewards.json".
#pragma once

#include <array>
#include <vector>

#include "foundation/data/rewards.h"
#include "menus/rewards/prize.h"

namespace brawlora {

/// A day of the calendar's first cycle that gives a hero, and the row's coins to a player who has that hero.
struct HeroDay {
  int day = 0;
  Prize hero;
};

struct BattlePassData {
  /// The stars that it takes.
  int valueCondition = 0;
  GiftDataPass giftFree;
  GiftDataPass giftGlory;
};

struct AdsMilestone {
  int maxAds = 0;
  int coinAdd = 0;
};

struct WheelSlot {
  float weight = 0;
  Prize prize;
};

struct RewardTables {
  static constexpr int kCalendarDays = 28;
  static constexpr int kPlayTimeSteps = 5;
  static constexpr int kPlayTimeDays = 7;
  static constexpr int kWheelSlots = 10;
  static constexpr int kAdsMilestones = 4;
  /// The watch-ads screen's cycle of videos, which the last milestone closes.
  static constexpr int kAdsCycle = 100;
  /// The wheel's slots that give heroes; all others give coins.
  static constexpr std::array<int, 2> kWheelHeroSlots{5, 9};

  /// Loaded on first use.
  static const RewardTables& Get();
  RewardTables();

  std::vector<GiftDailyData> arrGiftDaily;
  std::vector<HeroDay> heroDays;

  /// The seconds of play that each box of a day takes, and the first box's coins by day of play.
  std::vector<float> timerTarget;
  std::vector<int> lstCoinAddOnline;

  /// By rising threshold.
  std::vector<AdsMilestone> adsMilestones;
  /// Coins for the free-coin screen's video, and for joining the community once.
  int coinGet = 0;
  int coinJoinCommunity = 0;

  /// By rising threshold.
  std::vector<BattlePassData> dataBattlePass;

  std::vector<WheelSlot> wheelSlots;
  /// Between two free spins.
  int freeSpinSeconds = 0;
};

}  // namespace brawlora
