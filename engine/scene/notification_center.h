// Named notifications, for a sender and observers that know nothing of each other.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/ref.h"

namespace engine {

struct Notification {
  std::string name;
  const Object* sender = nullptr;
  std::map<std::string, std::string> values{};
};

namespace NotificationCenter {

/// The subscription ends with the observer.
void AddObserver(const Object& observer, const std::string& name, std::function<void(const Notification&)> handler);
void RemoveObserver(const Object& observer, const std::string& name);
void Post(const Notification& notification);

}  // namespace NotificationCenter

}  // namespace engine
