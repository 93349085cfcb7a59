// The honest stand-ins for the social network's library and the store's in-app review. Neither reaches anything: the
// social library only says that it was started and told of each activation, and the review sheet is only described
// in the log, after which the facade's fallback to the store page is never needed. Both live for the run.
#pragma once

#include "foundation/platform/links.h"

namespace brawlora {

class LoggingSocialService : public SocialService {
 public:
  bool IsInitialized() const override { return initialized_; }
  void Init(Callback done) override;
  void ActivateApp() override;

 private:
  bool initialized_ = false;
};

class LoggingReviewService : public ReviewService {
 public:
  void RequestReviewInfo(std::function<void(bool ok)> done) override;
  void LaunchReviewFlow(std::function<void(bool ok)> done) override;
};

/// Those of this run, made on first use.
LoggingSocialService& SocialStandIn();
LoggingReviewService& ReviewStandIn();

}  // namespace brawlora
