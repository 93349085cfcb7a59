/*
 * Passes the game's ad requests to the service behind Ads and turns the events that come back into
 * log lines, clock changes and reward payments. Start sets the service up, connects the handlers
 * and asks for the first interstitial. The game's clock stands still from an interstitial's opened
 * event to its closed event. For a rewarded video, ShowRewardedVideo stores the callback, the
 * reward event raises isWatchedVideo, and the closed event settles both.
 */
#include "online/ads/cc_ads.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/services/settings.h"
#include "engine/time/time.h"

namespace brawlora {

std::string CC_Ads::ads_appKey_android() { return Settings::Get("ads_app_key"); }

void CC_Ads::Awake() {
  if (Current && !IsCurrent()) {
    Owner().Destroy();
    return;
  }
  Current = this;
  Owner().KeepAcrossScenes();
}

void CC_Ads::Start() {
  if (IsCurrent()) InitAndConfigMediation();
}

void CC_Ads::OnDestroy() {
  // A surplus copy is destroyed too, and must not clear the reference to the instance that stays.
  if (IsCurrent()) Current = nullptr;
}

void CC_Ads::OnApplicationPause(bool paused) {
  if (IsCurrent()) Ads().OnApplicationPause(paused);
}

void CC_Ads::InitAndConfigMediation() {
  AdService& ads = Ads();
  ads.GetAdvertiserId([](const std::string&) {});
  ads.ValidateIntegration();
  ads.SetClientSideCallbacks(true);
  ads.SetUserId(ads_uniqueUserId);
  ads.Init(ads_appKey_android());

  AdEvents& on = ads.events;
  on.interstitialReady.Connect(*this, [this] { InterstitialAdReadyEvent(); });
  on.interstitialLoadFailed.Connect(*this, [this](const AdError& error) { InterstitialAdLoadFailedEvent(error); });
  on.interstitialShowSucceeded.Connect(*this, [this] { InterstitialAdShowSucceededEvent(); });
  on.interstitialShowFailed.Connect(*this, [this](const AdError& error) { InterstitialAdShowFailedEvent(error); });
  on.interstitialClicked.Connect(*this, [this] { InterstitialAdClickedEvent(); });
  on.interstitialOpened.Connect(*this, [this] { InterstitialAdOpenedEvent(); });
  on.interstitialClosed.Connect(*this, [this] { InterstitialAdClosedEvent(); });
  on.rewardedOpened.Connect(*this, [this] { RewardedVideoAdOpenedEvent(); });
  on.rewardedClosed.Connect(*this, [this] { RewardedVideoAdClosedEvent(); });
  on.rewardedAvailabilityChanged.Connect(*this,
                                         [this](bool available) { RewardedVideoAvailabilityChangedEvent(available); });
  on.rewardedStarted.Connect(*this, [this] { RewardedVideoAdStartedEvent(); });
  on.rewardedEnded.Connect(*this, [this] { RewardedVideoAdEndedEvent(); });
  on.rewarded.Connect(*this, [this](const AdPlacement& placement) { RewardedVideoAdRewardedEvent(placement); });
  on.rewardedShowFailed.Connect(*this, [this](const AdError& error) { RewardedVideoAdShowFailedEvent(error); });
  on.rewardedClicked.Connect(*this, [this](const AdPlacement& placement) { RewardedVideoAdClickedEvent(placement); });
  // Asked for only after the handlers are connected, so that the ready or failed event finds a
  // listener.
  LoadInterstitial();
}

void CC_Ads::LoadInterstitial() {
  Log::Info("ads: loading an interstitial");
  Ads().LoadInterstitial();
}

void CC_Ads::ShowInterstitial() {
  if (Ads().IsInterstitialReady()) {
    Ads().ShowInterstitial();
    return;
  }
  Log::Info("ads: no interstitial is ready");
  // The player gets no ad this time, but the load gives a later call something to show.
  Ads().LoadInterstitial();
}

void CC_Ads::ShowRewardedVideo(Callback callback) {
  Log::Info("ads: a rewarded video is asked for");
  if (!Ads().IsRewardedVideoAvailable()) {
    Log::Info("ads: no rewarded video is available");
    return;
  }
  // The flag, the callback and the marker are in place before the service is asked to show,
  // because it may emit events from inside that call.
  isWatchedVideo = false;
  RewardedCompleteCallback = std::move(callback);
  // A marker can remain from an earlier request that never reached its closed event.
  if (callerScene_) callerScene_->Destroy();
  // The marker is not kept across scenes, so it goes when the current scene does, and the
  // reference to it then reads as null.
  callerScene_ = GameObject::Create("(scene of the rewarded video's caller)");
  Ads().ShowRewardedVideo();
}

void CC_Ads::InterstitialAdReadyEvent() { Log::Info("ads: interstitial ready"); }

void CC_Ads::InterstitialAdLoadFailedEvent(const AdError& error) {
  Log::Info("ads: the interstitial did not load: {} {}", error.code, error.description);
}

void CC_Ads::InterstitialAdShowSucceededEvent() { Log::Info("ads: interstitial shown"); }

void CC_Ads::InterstitialAdShowFailedEvent(const AdError& error) {
  Log::Info("ads: the interstitial could not be shown: {} {}", error.code, error.description);
}

void CC_Ads::InterstitialAdClickedEvent() { Log::Info("ads: interstitial clicked"); }

void CC_Ads::InterstitialAdOpenedEvent() {
  Log::Info("ads: interstitial opened");
  // From here only code on real time moves on; the house card counts down and fades that way.
  Time::SetScale(0);
}

void CC_Ads::InterstitialAdClosedEvent() {
  Time::SetScale(1);
  // Showing used up the loaded interstitial, so the next one is requested as soon as this one
  // closes.
  LoadInterstitial();
  Log::Info("ads: interstitial closed");
}

void CC_Ads::RewardedVideoAdOpenedEvent() { Log::Info("ads: rewarded video opened"); }

void CC_Ads::RewardedVideoAdClosedEvent() {
  // The callback and the flag are taken out and cleared before anything runs, so a callback that
  // starts another video can store its own without losing it here. A video closed early arrives
  // with paid false, and its callback is dropped.
  Callback callback = std::exchange(RewardedCompleteCallback, nullptr);
  const bool paid = std::exchange(isWatchedVideo, false);
  // Read before the marker is destroyed below, or the caller would look gone every time.
  const bool callerAlive = callerScene_ != nullptr;
  if (callerScene_) callerScene_->Destroy();
  if (paid && callback && callerAlive) callback();
}

// Nothing is remembered here, since ShowRewardedVideo asks the service afresh on each call.
void CC_Ads::RewardedVideoAvailabilityChangedEvent(bool /*available*/) {}

void CC_Ads::RewardedVideoAdStartedEvent() { Log::Info("ads: rewarded video started"); }

void CC_Ads::RewardedVideoAdEndedEvent() { Log::Info("ads: rewarded video ended"); }

// Only notes the reward; the callback waits for the closed event, when the ad no longer covers the
// screen that is paid.
void CC_Ads::RewardedVideoAdRewardedEvent(const AdPlacement& /*placement*/) { isWatchedVideo = true; }

void CC_Ads::RewardedVideoAdShowFailedEvent(const AdError& error) {
  Log::Info("ads: the rewarded video could not be shown: {} {}", error.code, error.description);
}

void CC_Ads::RewardedVideoAdClickedEvent(const AdPlacement& placement) {
  Log::Info("ads: rewarded video clicked: {}", placement.rewardName);
}

}  // namespace brawlora
