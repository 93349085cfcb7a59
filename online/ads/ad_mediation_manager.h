// The second wrapper of the ad service, made by the first read of its instance (in practice the first battle frame)
// and kept for the rest of the run. It starts the service again with a key of its own and keeps what the battle
// reads: whether an interstitial is on screen, during which the fight stands still and is silent, and whether a
// rewarded video is available. Its own show operations have no caller in the game.
//
// Settings: "ad_mediation_key", its key for the service (8 hexadecimal digits).
#pragma once

#include <functional>
#include <string>

#include "foundation/core/singleton.h"
#include "online/ads/ad_service.h"

namespace brawlora {

class AdMediationManager : public Core::Model::Singleton<AdMediationManager> {
 public:
  std::string mediationKeyAndroid, mediationKeyIos;
  /// Read when it starts, then kept by the service's reports.
  bool isVideoAvail = false;
  std::function<void(bool)> onVideoAvailableChanged = [](bool) {};
  bool isShowInterAds = false;
  bool isShowingAds = false;
  /// The video earned its reward, or the interstitial was shown.
  bool isFinishVideo = false;
  Callback RewardedCompleteCallback, RewardedClosedListenner;

  AdMediationManager();

  bool IsVideoAdsAvailable() const;
  void ShowInterstitialAd(std::string_view where, int level);
  void ShowRewardedAds(Callback callback, std::string_view where, int level);
  void AddRewardedClosedListenner(Callback callback) { RewardedClosedListenner = std::move(callback); }
  bool CheckCanShowInterstitialAds() const { return true; }

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  void OnInterstitialOpenEvent();
  void OnInterstitialClosedEvent();
  void OnInterstitialCompletedEvent();
  void OnRewardedOpenEvent();
  void OnRewardedEndEvent();
  void OnRewardedClosed();
  void OnRewardedCompleted();
  void OnVideoAvailabilityChanged(bool available);
};

}  // namespace brawlora
