/*
 * Serves settings from a map in memory; listeners of `updated` read the values they want
 * themselves.
 */
#include "online/services/remote_settings_service.h"

#include "engine/core/log.h"
#include "engine/core/service.h"

namespace brawlora {

std::string LoggingRemoteSettings::GetString(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::string() : found->second;
}

// Only the exact text "true" counts: "True", "1" and a missing key all give false.
bool LoggingRemoteSettings::GetBool(std::string_view key) const { return GetString(key) == "true"; }

void LoggingRemoteSettings::Publish() {
  Log::Info("remote settings: {} values, from no server", values_.size());
  updated.Emit();
}

LoggingRemoteSettings& RemoteSettings() { return Service<LoggingRemoteSettings>(); }

}  // namespace brawlora
