/*
 * Writes each request to the log and does nothing further, apart from answering the dependency
 * check.
 */
#include "online/services/logging_analytics_service.h"

#include "engine/core/log.h"

namespace brawlora {

void LoggingAnalyticsService::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  Log::Info("analytics: nothing to check, since nothing is collected");
  // Runs before this call returns, so the caller's state must be ready by then; `done` must not be
  // empty.
  done(DependencyStatus::Available);
}

void LoggingAnalyticsService::SetAnalyticsCollectionEnabled(bool on) {
  Log::Info("analytics: collection {}, though this build collects nothing", on ? "on" : "off");
}

void LoggingAnalyticsService::SetTokenRegistrationOnInitEnabled(bool on) {
  Log::Info("analytics: push registration {}, though this build registers no device", on ? "on" : "off");
}

}  // namespace brawlora
