/*
 * Holds the run's single analytics service and gives the dependency states their log names.
 */
#include "online/services/analytics_service.h"

#include <array>

#include "engine/core/service.h"
#include "online/services/logging_analytics_service.h"

namespace brawlora {
namespace {

struct Slot {
  std::unique_ptr<AnalyticsService> service;
};

}  // namespace

std::string_view NameOf(DependencyStatus status) {
  // Indexed by the enum's value, so the order must match DependencyStatus: `UnavailableMissing` is
  // 3 and takes the fourth name. A value past the end makes `at` throw.
  constexpr std::array kNames{"Available",           "UnavailableDisabled",   "UnavailableInvalid",
                              "UnavailableMissing",  "UnavailablePermission", "UnavailableUpdateRequired",
                              "UnavailableUpdating", "UnavailableOther"};
  return kNames.at(static_cast<std::size_t>(status));
}

AnalyticsService& Analytics() {
  std::unique_ptr<AnalyticsService>& service = Service<Slot>().service;
  if (!service) service = std::make_unique<LoggingAnalyticsService>();
  return *service;
}

// Destroys the service held before, along with its signals, so install a replacement before anyone
// connects or keeps a reference. After a null, `Analytics` makes the logging one again.
void UseAnalyticsService(std::unique_ptr<AnalyticsService> service) { Service<Slot>().service = std::move(service); }

}  // namespace brawlora
