// An event with any number of subscribers. Each subscription belongs to an object and ends with it, so nobody has to
// unsubscribe in order to be safe.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

using Callback = std::function<void()>;

template <class... Args>
class Signal {
 public:
  void Connect(const Object& owner, std::function<void(Args...)> handler) {
    // Sweeping only when the list is about to grow keeps thousands of subscriptions cheap.
    if (slots_.size() == slots_.capacity()) std::erase_if(slots_, [](const Slot& slot) { return !slot.owner; });
    slots_.push_back({owner, std::move(handler)});
  }

  void Disconnect(const Object& owner) {
    std::erase_if(slots_, [&](const Slot& slot) { return slot.owner.Get() == &owner; });
  }

  /// Calls, in the order of subscription, those who were subscribed when the call began and still exist.
  void Emit(Args... args) const {
    if (slots_.empty()) return;
    for (const Slot& slot : std::vector<Slot>(slots_)) {
      if (slot.owner) slot.handler(args...);
    }
  }

 private:
  struct Slot {
    Ref<const Object> owner;
    std::function<void(Args...)> handler;
  };
  std::vector<Slot> slots_;
};

}  // namespace engine
