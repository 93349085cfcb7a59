// The analytics and push-messaging service as the game sees it: a check of its own dependencies, the switch for data
// collection, push-token registration, and two events, a new registration token and a push message. A real service
// may answer on a thread of its own, so whoever listens only writes to the log and sets flags.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "foundation/prelude.h"

namespace brawlora {

/// What the dependency check found. Only `Available` lets the service start.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};

std::string_view NameOf(DependencyStatus status);

struct PushNotification {
  std::string title;
  std::string body;
};

struct PushMessage {
  std::optional<PushNotification> notification;
  /// Who sent it; may be empty.
  std::string from;
  std::string link;
  std::map<std::string, std::string> data;
};

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  /// The device's push registration token, each time the service is given one.
  Signal<const std::string&> tokenReceived;
  Signal<const PushMessage&> messageReceived;

  /// Answers once, later.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void SetAnalyticsCollectionEnabled(bool on) = 0;
  /// Whether the device registers for push messages when the service starts.
  virtual void SetTokenRegistrationOnInitEnabled(bool on) = 0;
};

/// The service of this run: the stand-in that only logs, unless another has been put in its place.
AnalyticsService& Analytics();
void UseAnalyticsService(std::unique_ptr<AnalyticsService> service);

}  // namespace brawlora
