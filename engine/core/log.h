// The diagnostic log, written to standard error: `Log::Warning("{}: {}", url, error)`.
#pragma once

#include <fmt/core.h>

#include <string_view>

#include "engine/core/signal.h"

namespace engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);
/// Lines below this level are not printed. Listeners still hear them.
void SetThreshold(Level level);
/// Raised for every line.
Signal<Level, std::string_view>& Written();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::Log
