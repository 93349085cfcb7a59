// The ad-mediation service as the game sees it: a start-up, interstitials that are loaded and then shown, rewarded
// videos, and the events by which it answers. Everything it reports arrives on the main loop. The game talks to it only
// through `CC_Ads` and `AdMediationManager`, which may both start it and both hear every event.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "foundation/prelude.h"

namespace brawlora {

struct AdError {
  int code = 0;
  std::string description;
};

/// What a rewarded video pays, as the service names it.
struct AdPlacement {
  std::string name;
  std::string rewardName;
  int rewardAmount = 0;
};

struct AdEvents {
  Signal<> interstitialReady;
  Signal<const AdError&> interstitialLoadFailed;
  Signal<> interstitialShowSucceeded;
  Signal<const AdError&> interstitialShowFailed;
  Signal<> interstitialClicked;
  Signal<> interstitialOpened;
  Signal<> interstitialClosed;

  Signal<> rewardedOpened;
  Signal<> rewardedClosed;
  Signal<bool> rewardedAvailabilityChanged;
  Signal<> rewardedStarted;
  Signal<> rewardedEnded;
  /// The video was watched far enough to pay. It comes before `rewardedClosed`.
  Signal<const AdPlacement&> rewarded;
  Signal<const AdError&> rewardedShowFailed;
  Signal<const AdPlacement&> rewardedClicked;
};

class AdService {
 public:
  virtual ~AdService() = default;

  AdEvents events;

  /// May be called more than once, with different keys.
  virtual void Init(std::string_view appKey) = 0;
  virtual void SetUserId(std::string_view userId) = 0;
  /// Answers later, on the main loop.
  virtual void GetAdvertiserId(std::function<void(const std::string&)> answer) = 0;
  /// Writes to the log whether the service is set up as it should be.
  virtual void ValidateIntegration() = 0;
  /// Rewards are then confirmed on the device rather than by a call from the service's server.
  virtual void SetClientSideCallbacks(bool on) = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;

  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo() = 0;

  virtual void OnApplicationPause(bool paused) = 0;
};

/// The service of this run: the house card unless another has been put in its place.
AdService& Ads();
void UseAdService(std::unique_ptr<AdService> service);

}  // namespace brawlora
