// Every call that the foundation makes upward, to code that it may not include. app/ connects them when it assembles
// the game, `Links().showInterstitial = [] { ... };`, and a test connects those that it wants to watch. Each starts out
// as something harmless, and is so again in the next run.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "foundation/data/enums.h"

namespace brawlora {

/// The social network's library.
class SocialService : public Object {
 public:
  virtual bool IsInitialized() const = 0;
  virtual void Init(Callback done) = 0;
  virtual void ActivateApp() = 0;
};

/// The store's in-app review. Both steps answer later, with whether they went well.
class ReviewService : public Object {
 public:
  virtual void RequestReviewInfo(std::function<void(bool ok)> done) = 0;
  virtual void LaunchReviewFlow(std::function<void(bool ok)> done) = 0;
};

/// One gain or loss of a currency, for the event logger.
struct ResourceFlow {
  std::string_view flowType;
  std::string_view itemType;
  std::string_view itemId;
  std::string_view currency;
  int amount = 0;
  int level = 0;
};

struct FoundationLinks {
  // Ads.
  Callback showInterstitial = [] {};
  std::function<void(Callback rewarded)> showRewardedVideo = [](const Callback&) {};
  /// True while an interstitial covers the screen; the battle holds its slow motion meanwhile.
  std::function<bool()> isInterstitialShowing = [] { return false; };

  // The store.
  /// False when the catalogue has no such product. Otherwise the store answers, at once or later, with the facade's
  /// `PurchaseSuccessCallback` or `PurchaseErrorCallBack`.
  std::function<bool(const std::string& productId)> purchase = [](const std::string&) { return false; };
  Callback restorePurchases = [] {};
  /// The price text of the purchase that was last completed.
  std::function<std::string()> lastPurchasePrice = [] { return std::string(); };
  /// Shows or hides the wait overlay of the scene that is loaded.
  std::function<void(bool shown)> showPurchaseWait = [](bool) {};
  /// The grant table: hands a product that was paid for to the screen that sells it.
  std::function<void(IAP_Product)> grantPurchase = [](IAP_Product) {};

  // The event logger and the online core.
  std::function<void(const ResourceFlow&)> logResource = [](const ResourceFlow&) {};
  std::function<void(std::string_view productId, std::string_view price, std::string_view where, int level)> logInApp =
      [](std::string_view, std::string_view, std::string_view, int) {};
  /// The online core raises this after it has stored a configuration, and the facade listens.
  Signal<> remoteConfigReceived;

  // The menu scene.
  std::function<bool()> isMenuLoaded = [] { return false; };
  /// `FormMenu::Init`, after a configuration has arrived while the menu is loaded.
  Callback initMainMenu = [] {};
  /// `DailyChallengeData::_Init`, the last step of `VariableSystem::Init`.
  Callback initDailyChallenge = [] {};

  // Whoever sets these two owns them.
  Ref<SocialService> social;
  Ref<ReviewService> review;
};

FoundationLinks& Links();

}  // namespace brawlora
