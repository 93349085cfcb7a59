/*
 * Checks a reply in stages and replaces the held and the game-wide configuration only when all
 * have passed.
 */
#include "online/net/cs_remote_config.h"

#include "engine/core/log.h"

namespace brawlora::QLNetWork {

bool CSRemoteConfig::OnData(std::string_view json) {
  std::string error;
  const std::optional<Json> reply = Json::Parse(json, &error);
  if (!reply) {
    Log::Warning("remote configuration: the reply is not JSON: {}", error);
    return false;
  }
  const Json& values = (*reply)["data"];
  if (!values.IsObject() || values.Entries().empty()) return false;
  // The raw text is passed on, not the parsed value, which served only to check "data".
  std::optional<RemoteConfigData> config = RemoteConfigData::FromJson(json);
  if (!config) return false;
  // The copy must come before the move below empties `config`.
  remoteConfigData = *config;
  RemoteConfigManager::SetConfig(std::move(*config));
  return true;
}

Json::Members CSRemoteConfig::Fields() const { return {}; }

}  // namespace brawlora::QLNetWork
