// The facade through which screens reach the platform: ads, purchases, rating, store and community links, and the
// values of the remote configuration. It decides little itself and passes the work on through `Links()`. The menu
// scene places it, beside a `CC_KeepObjects`, on an object that lasts for the run.
//
// Settings: "store_url", "group_deep_link" and "group_web_url".
#pragma once

#include <string>
#include <string_view>

#include "engine/core/run_state.h"
#include "engine/scene/component.h"
#include "foundation/data/enums.h"
#include "foundation/platform/presentation.h"

namespace brawlora {

/// Keeps its object across scenes the first time, and destroys the copy that each later visit of the scene brings.
class CC_KeepObjects : public Component {
 public:
  /// Set by the first guard.
  static inline bool& once_call = RunState(false);

 protected:
  void Awake() override;
};

class CC_Interface : public Component {
 public:
  /// The first facade to wake. Later ones destroy their objects and do nothing else.
  static inline Ref<CC_Interface> current;

  // Remote values, as they stand until a configuration has been received.
  bool isForReview = false;
  /// The newest released version.
  float version = 0;
  /// As received; `version` takes it.
  float version_adr = 0;
  float version_IOS = 0;
  float version_AdrNew = 1;
  float version_IosNew = 1;
  /// Minutes between two video spins of the lucky wheel.
  int timeSpinWait = 30;
  /// Seconds between two free-coin videos.
  int timeWatchAdsFreeCoin = 600;
  /// Tower floors between two interstitials.
  int indexShowAdsPowerMode = 0;
  float factorDameBossApeMode = 1;
  float factorHpBossApeMode = 1;
  bool turnOnGiftcode = false;

  // The cross-promoted game.
  bool isOpenShowPush = false;
  int coinAddPush = 5000;
  std::string linkPushGame;
  std::string linkIconPush;
  std::string nameGamePush;
  std::string packagePush;

  // How often in a day the subscription may be offered, by occasion.
  int limitShowSubWinStory = 0;
  int limitShowSubEndFreeApe = 0;
  int limitShowSubVideoAdsApe = 0;
  int limitShowSubDailyGift = 1;

  bool isOpenJoinGroup = true;

  /// The product last asked for, and its name.
  IAP_Product iap_Product = IAP_Product::brw_coin1;
  std::string productID;

  /// Applies the stored configuration, if there is one. In the menu that rebuilds the hero table and the main menu,
  /// and resets the selections for a match.
  void GetRemoteConfig();

  /// Whether an ad is due is for the caller to say.
  void ShowInterAds(std::string_view placement, int level);
  /// `rewarded` runs once if the video is watched to its reward, and otherwise never. It may run after the caller has
  /// gone, so it should hold a `Ref`.
  void ShowRewardAds(Callback rewarded, std::string_view placement, int level);

  /// Ignored while another purchase runs.
  void PurchaseItem(IAP_Product product);
  bool IsPurchasing() const { return purchasing_; }
  /// The store's two answers. A success that no `PurchaseItem` is waiting for grants nothing.
  void PurchaseSuccessCallback();
  void PurchaseErrorCallBack();
  /// Reports the last purchase to the event logger.
  void LogIAP(std::string_view where, int level) const;
  void RestorePurchase();

  /// Opens the game's page in the store.
  void OpenUpdate();
  /// The store's review sheet when `InitReviewAndroid` has prepared it, else the store page.
  void RateInApp();
  void ShowReviewInApp() { RateInApp(); }
  void InitReviewAndroid();
  void JoinGroup();

  /// True also when there is no game to promote.
  bool CheckDownloadedGame() const;
  /// Marks the promoted game as downloaded and opens its link.
  void OnDownloadedGame();

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  bool IsCurrent() const { return current.Get() == this; }
  void EndPurchase();

  bool purchasing_ = false;
  bool hasReviewInfo_ = false;
};

}  // namespace brawlora
