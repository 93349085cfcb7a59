/*
 * Reports a fatal message on standard error and ends the process.
 */
#include "engine/core/error.h"

#include <execinfo.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

namespace engine {

void Panic(std::string_view message) {
  fmt::print(stderr, "panic: {}\n", message);
  std::array<void*, 24> frames{};
  // Writes straight to the descriptor without allocating, so a damaged heap does not stop it.
  backtrace_symbols_fd(frames.data(), backtrace(frames.data(), static_cast<int>(frames.size())), STDERR_FILENO);
  std::abort();
}

}  // namespace engine
