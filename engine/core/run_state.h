// Static fields that last for one run of the engine:
//
//   static inline GameMode& gameMode = RunState(GameMode::Story);
//
// The field is read and written like any other, and gets its initial value back whenever an `Engine` ends.
#pragma once

#include <functional>
#include <memory>

namespace engine {

namespace detail {

void AddRunStateReset(std::function<void()> reset);
/// For `EndServices`.
void ResetRunState();

}  // namespace detail

/// Only for the initialiser of a static: every call makes a value that lives until the process ends.
template <class T>
T& RunState(T initial = {}) {
  const auto value = std::make_shared<T>(initial);
  detail::AddRunStateReset([value, initial] { *value = initial; });
  return *value;
}

}  // namespace engine
