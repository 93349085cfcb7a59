// The values and switches that the server may change without an update of the game. The last reply is kept in the
// plain store, so that it applies from the next start on, before the server answers again.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/prelude.h"

namespace brawlora {

/// The fields are the JSON keys. The defaults stand in for keys that a reply lacks.
struct DataRemote {
  float version_IOS = 1;
  float version_Adr = 1;
  int coinAddPush = 3000;
  bool isForReview_NewVersion = true;
  bool isForReview_OldVersion = false;
  bool isChangeModeFake_NewVersion = true;
  bool isChangeModeFake_OldVersion = false;
  int timeSpinWait = 5;
  int timeWatchAdsFreeCoin = 1;
  int indexShowAdsPowerMode = 2;
  std::string adr_namePush;
  std::string adr_linkPush;
  std::string adr_linkIconPush;
  bool adr_isOpenShowPush = false;
  int limitShowSubWinStory = 0;
  int limitShowSubEndFreeApe = 0;
  int limitShowSubVideoAdsApe = 0;
  float factorDameBossApeMode = 0;
  float factorHpBossApeMode = 0;
  float version_AdrNew = 1.5f;
  float version_IosNew = 1.5f;
  bool Adr_OnModeFake_NewVersion = true;
  bool IOS_OnModeFake_NewVersion = true;
  bool turnOnGiftcode = false;

  bool operator==(const DataRemote&) const = default;
};

struct RemoteConfigData {
  std::string code;
  std::string msg;
  /// Absent on a device that has never received a configuration.
  std::optional<DataRemote> data;

  /// Absent unless the text is a JSON object. Unknown keys are ignored.
  static std::optional<RemoteConfigData> FromJson(std::string_view text);
  std::string ToJson() const;
};

namespace RemoteConfigManager {

inline constexpr char REMOTE_CONFIG_KEY[] = "sc_remote_config";

/// The store is read once in a run. A text that is missing or damaged is replaced by an empty record.
const RemoteConfigData& Config();
/// Keeps and stores a reply. Raise `Links().remoteConfigReceived` afterwards, so that the facade applies it.
void SetConfig(RemoteConfigData config);

}  // namespace RemoteConfigManager

}  // namespace brawlora
