/*
 * Turns the server's reply into a typed record and back, and keeps the current record for the run.
 * One list of fields drives both reading and writing, so the two directions use the same keys.
 * `Config` fills the cache from the stored text on its first call, and `SetConfig` writes the text
 * and replaces the cached record, so later reads need no parsing.
 */
#include "foundation/platform/remote_config.h"

#include "engine/core/run_state.h"
#include "engine/services/json.h"
#include "engine/services/store.h"

namespace brawlora {
namespace {

/// Calls `visit` with the key and the value of every field.
void ForEachField(auto& data, const auto& visit) {
  // A new field of `DataRemote` needs a line here. Without one it is neither read nor written and
  // keeps its default, although it still takes part in the comparison of records.
  visit("version_IOS", data.version_IOS);
  visit("version_Adr", data.version_Adr);
  visit("coinAddPush", data.coinAddPush);
  visit("isForReview_NewVersion", data.isForReview_NewVersion);
  visit("isForReview_OldVersion", data.isForReview_OldVersion);
  visit("isChangeModeFake_NewVersion", data.isChangeModeFake_NewVersion);
  visit("isChangeModeFake_OldVersion", data.isChangeModeFake_OldVersion);
  visit("timeSpinWait", data.timeSpinWait);
  visit("timeWatchAdsFreeCoin", data.timeWatchAdsFreeCoin);
  visit("indexShowAdsPowerMode", data.indexShowAdsPowerMode);
  visit("adr_namePush", data.adr_namePush);
  visit("adr_linkPush", data.adr_linkPush);
  visit("adr_linkIconPush", data.adr_linkIconPush);
  visit("adr_isOpenShowPush", data.adr_isOpenShowPush);
  visit("limitShowSubWinStory", data.limitShowSubWinStory);
  visit("limitShowSubEndFreeApe", data.limitShowSubEndFreeApe);
  visit("limitShowSubVideoAdsApe", data.limitShowSubVideoAdsApe);
  visit("factorDameBossApeMode", data.factorDameBossApeMode);
  visit("factorHpBossApeMode", data.factorHpBossApeMode);
  visit("version_AdrNew", data.version_AdrNew);
  visit("version_IosNew", data.version_IosNew);
  visit("Adr_OnModeFake_NewVersion", data.Adr_OnModeFake_NewVersion);
  visit("IOS_OnModeFake_NewVersion", data.IOS_OnModeFake_NewVersion);
  visit("turnOnGiftcode", data.turnOnGiftcode);
}

// A value of the wrong type leaves the field as it is.
void ReadInto(const Json& json, bool& field) { field = json.AsBool(field); }
void ReadInto(const Json& json, int& field) { field = json.AsInt(field); }
void ReadInto(const Json& json, float& field) { field = json.AsFloat(field); }
void ReadInto(const Json& json, std::string& field) { field = json.AsString(field); }

// Empty means that nothing was read or set in this run yet, which differs from a record whose
// `data` is empty.
std::optional<RemoteConfigData>& cachedConfig = RunState<std::optional<RemoteConfigData>>();

}  // namespace

std::optional<RemoteConfigData> RemoteConfigData::FromJson(std::string_view text) {
  const std::optional<Json> json = Json::Parse(text);
  if (!json || !json->IsObject()) return std::nullopt;

  RemoteConfigData config{(*json)["code"].AsString(), (*json)["msg"].AsString()};
  if (const Json& values = (*json)["data"]; values.IsObject()) {
    // `emplace` first builds a record of defaults, and `ReadInto` uses each current value as its
    // fallback. A reply whose data holds only "timeSpinWait": 9 gives 9 there and leaves
    // `coinAddPush` at 3000.
    ForEachField(config.data.emplace(), [&](const char* key, auto& field) { ReadInto(values[key], field); });
  }
  return config;
}

std::string RemoteConfigData::ToJson() const {
  Json json = Json::Object({{"code", code}, {"msg", msg}});
  // An empty record must read back without data: the defaults alone could switch the review presentation on.
  if (data) {
    Json values = Json::Object();
    ForEachField(*data, [&](const char* key, const auto& field) { values.Set(key, field); });
    json.Set("data", std::move(values));
  }
  return json.Dump();
}

const RemoteConfigData& RemoteConfigManager::Config() {
  if (!cachedConfig) cachedConfig = RemoteConfigData::FromJson(PlainPrefs().GetString(REMOTE_CONFIG_KEY));
  // `SetConfig` fills the cache too, so the dereference below has a record even when the stored
  // text could not be parsed.
  if (!cachedConfig) SetConfig({});
  return *cachedConfig;
}

void RemoteConfigManager::SetConfig(RemoteConfigData config) {
  // The text must be made before the move below, which may empty the strings of `config`.
  PlainPrefs().SetString(REMOTE_CONFIG_KEY, config.ToJson());
  // Once a record is cached, this assigns into it in place, so a reference obtained from `Config`
  // earlier shows the new values.
  cachedConfig = std::move(config);
}

}  // namespace brawlora
