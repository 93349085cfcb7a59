// Log lines that are written only while debugging has been switched on.
#pragma once

#include <exception>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "foundation/prelude.h"

namespace brawlora::Core::Util {

class Logger {
 public:
  static void IsDebug(bool on) { isDebug = on; }

  static void Print(std::string_view message) { WriteIfDebugging(Log::Level::Info, message); }
  static void DebugWarning(std::string_view message) { WriteIfDebugging(Log::Level::Warning, message); }
  static void DebugError(std::string_view message) { WriteIfDebugging(Log::Level::Error, message); }
  static void DebugException(const std::exception& error) { DebugError(error.what()); }
  /// Written whether debugging is on or not.
  static void DebugLog(std::string_view message) { Log::Write(Log::Level::Info, message); }

 private:
  static void WriteIfDebugging(Log::Level level, std::string_view message) {
    if (isDebug) Log::Write(level, message);
  }

  static inline bool& isDebug = RunState(false);
};

}  // namespace brawlora::Core::Util
