/*
 * Passes each line first to an spdlog logger on standard error, then to the listeners of
 * `Written`. Logger and signal are both created on first use, so code that runs during static
 * initialisation can log too.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace engine::Log {
namespace {

// A new spdlog logger starts at info, so all three levels print until `SetThreshold` is called.
spdlog::logger& Logger() {
  static spdlog::logger logger = [] {
    spdlog::logger made("game", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    made.set_pattern("%T.%e %L %v");
    return made;
  }();
  return logger;
}

spdlog::level::level_enum ToSpdlog(Level level) {
  if (level == Level::Info) return spdlog::level::info;
  return level == Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Write(Level level, std::string_view line) {
  Logger().log(ToSpdlog(level), line);
  Written().Emit(level, line);
}

void SetThreshold(Level level) { Logger().set_level(ToSpdlog(level)); }

Signal<Level, std::string_view>& Written() {
  static Signal<Level, std::string_view> written;
  return written;
}

}  // namespace engine::Log
