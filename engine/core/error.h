// The two ways in which the engine gives up. Neither is used for what can go wrong in normal play.
#pragma once

#include <stdexcept>
#include <string_view>

namespace engine {

/// A resource, settings file, data folder or option that the game cannot run with. The message is one line that
/// names the culprit; `main` prints it and exits with a failure.
class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A broken promise in the code itself: prints the message and a stack trace, then aborts.
[[noreturn]] void Panic(std::string_view message);

}  // namespace engine
