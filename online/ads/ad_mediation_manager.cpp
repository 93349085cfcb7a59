/*
 * Starts the ad service and turns its reports into flags that other code can read, pausing time
 * and sound around an interstitial. Showing an ad only sends the request; the outcome arrives
 * later through the handlers connected in Start. A rewarded video's callback therefore waits in a
 * field until the close report decides what runs.
 */
#include "online/ads/ad_mediation_manager.h"

#include "engine/core/log.h"
#include "engine/services/audio.h"
#include "engine/services/settings.h"
#include "engine/time/time.h"

namespace brawlora {

AdMediationManager::AdMediationManager()
    : mediationKeyAndroid(Settings::Get("ad_mediation_key")), mediationKeyIos(mediationKeyAndroid) {}

void AdMediationManager::Start() {
  AdService& ads = Ads();
  ads.Init(mediationKeyAndroid);
  ads.ValidateIntegration();
  ads.LoadInterstitial();

  AdEvents& on = ads.events;
  on.interstitialOpened.Connect(*this, [this] { OnInterstitialOpenEvent(); });
  on.interstitialClosed.Connect(*this, [this] { OnInterstitialClosedEvent(); });
  on.interstitialShowSucceeded.Connect(*this, [this] { OnInterstitialCompletedEvent(); });
  isVideoAvail = ads.IsRewardedVideoAvailable();
  on.rewardedOpened.Connect(*this, [this] { OnRewardedOpenEvent(); });
  on.rewardedEnded.Connect(*this, [this] { OnRewardedEndEvent(); });
  on.rewardedClosed.Connect(*this, [this] { OnRewardedClosed(); });
  on.rewarded.Connect(*this, [this](const AdPlacement&) { OnRewardedCompleted(); });
  on.rewardedAvailabilityChanged.Connect(*this, [this](bool available) { OnVideoAvailabilityChanged(available); });
}

void AdMediationManager::OnApplicationPause(bool paused) { Ads().OnApplicationPause(paused); }

bool AdMediationManager::IsVideoAdsAvailable() const { return Ads().IsRewardedVideoAvailable(); }

// Shows nothing when no ad is ready: that call only starts a load, for a later call to use.
void AdMediationManager::ShowInterstitialAd(std::string_view /*where*/, int /*level*/) {
  if (Ads().IsInterstitialReady()) {
    Ads().ShowInterstitial();
  } else {
    Ads().LoadInterstitial();
  }
}

void AdMediationManager::ShowRewardedAds(Callback callback, std::string_view /*where*/, int /*level*/) {
  // Tests the flag kept from the reports, whereas IsVideoAdsAvailable asks the service itself.
  // When it is false the callback is dropped without being called.
  if (!isVideoAvail) return;
  RewardedCompleteCallback = std::move(callback);
  // Clears a true left by an earlier video or interstitial, which would otherwise pay for this
  // video even if it closed unearned.
  isFinishVideo = false;
  Ads().ShowRewardedVideo();
}

void AdMediationManager::OnInterstitialOpenEvent() {
  Log::Info("mediation: interstitial opened");
  isShowingAds = isShowInterAds = true;
  Time::SetScale(0);
  Audio::SetPaused(true);
}

void AdMediationManager::OnInterstitialClosedEvent() {
  Log::Info("mediation: interstitial closed");
  isShowingAds = isShowInterAds = false;
  isFinishVideo = true;
  Time::SetScale(1);
  Audio::SetPaused(false);
  Ads().LoadInterstitial();
}

void AdMediationManager::OnInterstitialCompletedEvent() {
  Log::Info("mediation: interstitial shown");
  isFinishVideo = true;
}

void AdMediationManager::OnRewardedOpenEvent() {
  Log::Info("mediation: rewarded video opened");
  isShowingAds = true;
}

void AdMediationManager::OnRewardedEndEvent() { Log::Info("mediation: rewarded video ended"); }

// The reward report must come before this one for the completion callback to be chosen; without it
// the closed listener runs, and that one stays set for later videos.
void AdMediationManager::OnRewardedClosed() {
  Log::Info("mediation: rewarded video closed");
  isShowingAds = false;
  // As with the other wrapper, a reward is paid once and the screen that asked for it is let go.
  const Callback next = isFinishVideo ? std::exchange(RewardedCompleteCallback, nullptr) : RewardedClosedListenner;
  // Runs from a local copy after the field was emptied, so a callback may ask for another video
  // and store a new one.
  if (next) next();
}

void AdMediationManager::OnRewardedCompleted() { isFinishVideo = true; }

void AdMediationManager::OnVideoAvailabilityChanged(bool available) {
  isVideoAvail = available;
  if (onVideoAvailableChanged) onVideoAvailableChanged(available);
}

}  // namespace brawlora
