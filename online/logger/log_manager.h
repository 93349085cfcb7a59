// The event logger's front: one call for each kind of report. Each makes one message and sends it at once to this
// application's logger; nothing is queued, retried or read back, and a report that fails is lost.
#pragma once

#include <string_view>

#include "online/logger/log_messages.h"

namespace brawlora {

class LogManager {
 public:
  LogManager() = delete;

  /// The difficulty and the status go out as their names in lower case.
  static void LogLevel(int level, QLNetWork::LevelDifficulty difficulty, int duration,
                       QLNetWork::PassLevelStatus status, std::string_view where);
  static void LogInApp(std::string_view productId, std::string_view price, std::string_view where, int level);
  /// The flow, the item and its id go out in lower case, the currency as it is given. An amount of 0 is sent too.
  static void LogResource(std::string_view flowType, std::string_view itemType, std::string_view itemId,
                          std::string_view currency, int amount, int level);
  /// The type goes out as its name, as it is written.
  static void LogAds(QLNetWork::AdsType type, std::string_view adWhere, int level);
};

}  // namespace brawlora
