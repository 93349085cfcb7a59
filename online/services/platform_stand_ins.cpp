/*
 * Logs the social and review requests and reports success straight away, calling each callback
 * before the method returns.
 */
#include "online/services/platform_stand_ins.h"

#include "engine/core/log.h"
#include "engine/core/service.h"

namespace brawlora {

void LoggingSocialService::Init(Callback done) {
  // Set before `done` runs, so a callback that asks `IsInitialized` already gets true.
  initialized_ = true;
  Log::Info("social: started, with no network and no tracking");
  if (done) done();
}

void LoggingSocialService::ActivateApp() { Log::Info("social: the game was opened"); }

void LoggingReviewService::RequestReviewInfo(std::function<void(bool ok)> done) {
  Log::Info("review: the review sheet is ready");
  // The callback is optional here; an empty one is skipped, since calling it would throw.
  if (done) done(true);
}

void LoggingReviewService::LaunchReviewFlow(std::function<void(bool ok)> done) {
  Log::Info("review: the store's review sheet would show here");
  if (done) done(true);
}

LoggingSocialService& SocialStandIn() { return Service<LoggingSocialService>(); }
LoggingReviewService& ReviewStandIn() { return Service<LoggingReviewService>(); }

}  // namespace brawlora
