/*
 * Keeps one signal for each notification name in a shared service and looks it up by that name to
 * connect, disconnect or emit.
 */
#include "engine/scene/notification_center.h"

#include "engine/core/service.h"
#include "engine/core/signal.h"

namespace engine::NotificationCenter {
namespace {

struct Channels {
  std::map<std::string, Signal<const Notification&>> byName;
};

}  // namespace

void AddObserver(const Object& observer, const std::string& name, std::function<void(const Notification&)> handler) {
  Service<Channels>().byName[name].Connect(observer, std::move(handler));
}

void RemoveObserver(const Object& observer, const std::string& name) {
  Service<Channels>().byName[name].Disconnect(observer);
}

// The lookup creates a missing signal, so a name without observers is emitted to nobody.
void Post(const Notification& notification) { Service<Channels>().byName[notification.name].Emit(notification); }

}  // namespace engine::NotificationCenter
