// The wrapper through which the game shows every ad: the facade's interstitials and rewarded videos come here. It is
// a long-lived service object of the menu scene, and there is only one: a copy that a later visit brings destroys
// itself. A rewarded video pays its callback once, when it closes after its reward, and the callback is dropped then
// in any case, so that a later video cannot pay it again, nor pay a screen of a scene that has gone.
//
// Settings: "ads_app_key", the service's key for this application (8 hexadecimal digits).
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "online/ads/ad_service.h"

namespace brawlora {

class CC_Ads : public Component {
 public:
  static inline Ref<CC_Ads> Current;
  static constexpr const char* ads_uniqueUserId = "Varnholt";
  static std::string ads_appKey_android();
  static std::string ads_appKey_iOS() { return ads_appKey_android(); }

  /// The service reported the reward of the video on screen.
  bool isWatchedVideo = false;
  Callback RewardedCompleteCallback;

  void LoadInterstitial();
  /// Shows nothing, and tells nobody, when none is ready; a load is asked for then.
  void ShowInterstitial();
  /// When no video is available the callback never runs.
  void ShowRewardedVideo(Callback callback);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  bool IsCurrent() const { return Current.Get() == this; }
  void InitAndConfigMediation();

  void InterstitialAdReadyEvent();
  void InterstitialAdLoadFailedEvent(const AdError& error);
  void InterstitialAdShowSucceededEvent();
  void InterstitialAdShowFailedEvent(const AdError& error);
  void InterstitialAdClickedEvent();
  void InterstitialAdOpenedEvent();
  void InterstitialAdClosedEvent();
  void RewardedVideoAdOpenedEvent();
  void RewardedVideoAdClosedEvent();
  void RewardedVideoAvailabilityChangedEvent(bool available);
  void RewardedVideoAdStartedEvent();
  void RewardedVideoAdEndedEvent();
  void RewardedVideoAdRewardedEvent(const AdPlacement& placement);
  void RewardedVideoAdShowFailedEvent(const AdError& error);
  void RewardedVideoAdClickedEvent(const AdPlacement& placement);

  /// Lives in the scene that asked for the video: once it is gone, so is the screen that the callback would pay.
  Ref<GameObject> callerScene_;
};

}  // namespace brawlora
