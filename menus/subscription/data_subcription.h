// The weekly subscription's rules: what a subscriber gets each day and once as a trial bonus, what buying it does, and
// how often a day may offer it to a player who does not hold it. Each scene has one; the last created is `instance`.
// Whether the subscription is held is the store's word (`IsHeld`), never a value of our own.
#pragma once

#include "engine/scene/component.h"
#include "foundation/data/enums.h"

namespace brawlora {

class FormGetRewardSub;
class UISubcription;

/// One gift of the subscription.
struct SubscriptionGift {
  int coins = 0;
  int pvpCoins = 0;
  SoulsID soul = SoulsID::NOTHING;
  int souls = 0;
  /// Free isle fights.
  int apeFights = 0;
};

class DataSubcription : public Component {
 public:
  static constexpr SubscriptionGift kDailyGift{
      .coins = 25000, .pvpCoins = 40, .soul = SoulsID::Soul2, .souls = 2, .apeFights = 1};
  static constexpr SubscriptionGift kTrialGift{.coins = 10000, .pvpCoins = 10, .soul = SoulsID::Soul5, .souls = 1};
  /// A subscriber may bank free isle fights up to this many.
  static constexpr int kMostFreeApeFights = 4;

  static inline Ref<DataSubcription> instance;

  /// The store reports the weekly subscription in force.
  static bool IsHeld();

  /// Offers shown today, one counter for each place that may offer it. Each is stored as it changes.
  int CountShowWinStory() const { return countShowWinStory; }
  int CountShowDailyGift() const { return countShowDailyGift; }
  int CountShowEndFreeApe() const { return countShowEndFreeApe; }
  int CountShowAdsApePlanet() const { return countShowAdsApePlanet; }
  void CountShowWinStory(int value);
  void CountShowDailyGift(int value);
  void CountShowEndFreeApe(int value);
  void CountShowAdsApePlanet(int value);

  /// Reads the counters; the menu calls it on each visit.
  void Init();
  /// A new day: every place may offer it again.
  void ResetKey();

  // The places that may offer it, each up to its own daily limit.
  void OnCheckShowWinStory();
  void OnCheckShowDailyGift();
  void OnCheckShowEndFreeApe();
  void OnCheckShowWatchAdsApe();
  /// Opens the offer screen of the scene that is loaded.
  void OnShowSubPack();

  /// The grant for a bought week.
  void OnPurchaseSuccessful();
  /// A subscriber's gift of the day, shown on the reward screen.
  void OnGetGiftEveryday();
  /// The bonus of a first subscription, once on this device.
  void OnGetGiftTry();
  /// The review presentation marks the play-time box as doubled.
  void OnGetBenefits();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static UISubcription* OfferScreen();
  static FormGetRewardSub* RewardScreen();

  int countShowWinStory = 0;
  int countShowDailyGift = 0;
  int countShowEndFreeApe = 0;
  int countShowAdsApePlanet = 0;
};

}  // namespace brawlora
