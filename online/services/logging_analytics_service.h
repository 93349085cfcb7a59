// The honest stand-in for the analytics and push-messaging service: it collects nothing, sends nothing and registers
// no device. It says in the log what a real service would have been asked to do, and its dependency check always
// finds everything in place. No token and no push message ever arrive from it.
#pragma once

#include "online/services/analytics_service.h"

namespace brawlora {

class LoggingAnalyticsService : public AnalyticsService {
 public:
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  void SetAnalyticsCollectionEnabled(bool on) override;
  void SetTokenRegistrationOnInitEnabled(bool on) override;
};

}  // namespace brawlora
