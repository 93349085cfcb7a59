/*
 * Plays the part of an ad service with timers and one card. Requests change the flags or open the
 * card, and the answers go out through events, mostly in a later tick. The card and its canvas are
 * made on first need and then reused, and the card's two callbacks become the reward and closed
 * events.
 */
#include "online/ads/house_ad_service.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"

namespace brawlora {
namespace {

/// Above the scenes' canvases and their toasts.
constexpr int kCardOrder = 2000;
constexpr int kErrorNotReady = 509;
constexpr const char* kRewardName = "Reward";

}  // namespace

void HouseAdService::Init(std::string_view appKey) {
  Log::Info("house ads: started{}", appKey.empty() ? " with no application key" : "");
}

void HouseAdService::GetAdvertiserId(std::function<void(const std::string&)> answer) {
  // The house card follows nobody, so there is no id to give.
  Host().After(RealSeconds(0), [answer = std::move(answer)] { answer(""); });
}

void HouseAdService::ValidateIntegration() { Log::Info("house ads: ready, with no network and no tracking"); }

void HouseAdService::LoadInterstitial() {
  // When one is ready the call ends before loading_ is touched; otherwise the exchange marks a
  // load as running and returns early if one already was. Two quick calls thus give one ready
  // event.
  if (ready_ || std::exchange(loading_, true)) return;
  Host().After(RealSeconds(kLoadSeconds), [this] {
    loading_ = false;
    // Both flags are set before the event, so a listener may show the interstitial at once.
    ready_ = true;
    events.interstitialReady.Emit();
  });
}

void HouseAdService::ShowInterstitial() {
  if (!ready_ || TheCard().IsShowing()) {
    events.interstitialShowFailed.Emit({kErrorNotReady, "no interstitial is ready"});
    return;
  }
  // Each load pays for one showing; the next needs another LoadInterstitial.
  ready_ = false;
  TheCard().Show(FormHouseAd::Kind::Interstitial);
  // As a real service does, it reports in a later tick, after the caller has finished what it was doing.
  Host().After(RealSeconds(0), [this] {
    events.interstitialOpened.Emit();
    events.interstitialShowSucceeded.Emit();
  });
}

// Before the first card is made nothing can be showing, so the answer is yes, and asking does not
// build the card.
bool HouseAdService::IsRewardedVideoAvailable() const { return !card_ || !card_->IsShowing(); }

void HouseAdService::ShowRewardedVideo() {
  if (!IsRewardedVideoAvailable()) {
    events.rewardedShowFailed.Emit({kErrorNotReady, "a card is already showing"});
    return;
  }
  TheCard().Show(FormHouseAd::Kind::Rewarded);
  Host().After(RealSeconds(0), [this] {
    events.rewardedAvailabilityChanged.Emit(false);
    events.rewardedOpened.Emit();
    events.rewardedStarted.Emit();
  });
}

void HouseAdService::OnApplicationPause(bool paused) {
  Log::Info("house ads: the application is {}", paused ? "in the background" : "back");
}

Component& HouseAdService::Host() {
  // Called for its side effect: it makes the canvas that the next line returns.
  TheCard();
  return *canvas_;
}

FormHouseAd& HouseAdService::TheCard() {
  if (card_) return *card_;
  canvas_ = Canvas::Create("Ads", kCardOrder);
  canvas_->Owner().KeepAcrossScenes();
  FormHouseAd& card = CreateForm<FormHouseAd>(canvas_->Owner());
  card.Owner().Get<Screen>()->name = FormHouseAd::kScreenName;
  // Runs while the card is still open, so the reward goes out before the closed event that the
  // cross triggers.
  card.onRewardEarned = [this] {
    events.rewardedEnded.Emit();
    events.rewarded.Emit({kPlacement, kRewardName, 1});
  };
  card.onClosed = [this] { OnCardClosed(); };
  card_ = card;
  return card;
}

void HouseAdService::OnCardClosed() {
  // The kind changes only in Show, so it still names the card that was just closed.
  if (card_->ShownKind() == FormHouseAd::Kind::Interstitial) {
    events.interstitialClosed.Emit();
    return;
  }
  events.rewardedClosed.Emit();
  events.rewardedAvailabilityChanged.Emit(true);
}

}  // namespace brawlora
