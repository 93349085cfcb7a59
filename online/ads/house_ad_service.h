// The honest stand-in for the ad-mediation service: no network and no tracking, only the house card. Interstitials
// "load" in a moment, one at a time; a rewarded video is available whenever no card is showing. It reports the same
// events, in the same order, as a real service would.
#pragma once

#include "online/ads/ad_service.h"
#include "online/ads/form_house_ad.h"

namespace engine {
class Canvas;
}

namespace brawlora {

class HouseAdService : public AdService {
 public:
  /// Real seconds that an interstitial takes to load.
  static constexpr float kLoadSeconds = 0.5f;
  static constexpr const char* kPlacement = "DefaultRewardedVideo";

  void Init(std::string_view appKey) override;
  void SetUserId(std::string_view /*userId*/) override {}
  void GetAdvertiserId(std::function<void(const std::string&)> answer) override;
  void ValidateIntegration() override;
  void SetClientSideCallbacks(bool /*on*/) override {}

  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return ready_; }
  void ShowInterstitial() override;

  bool IsRewardedVideoAvailable() const override;
  void ShowRewardedVideo() override;

  void OnApplicationPause(bool paused) override;

  /// Null until the first ad is asked for.
  FormHouseAd* Card() const { return card_; }

 private:
  /// Made when first needed, on a canvas above every scene's.
  FormHouseAd& TheCard();
  /// Where the service's own waits run: the card's canvas, which is always active.
  Component& Host();
  void OnCardClosed();

  Ref<Canvas> canvas_;
  Ref<FormHouseAd> card_;
  bool ready_ = false;
  bool loading_ = false;
};

}  // namespace brawlora
