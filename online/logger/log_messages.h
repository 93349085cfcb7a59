// The reports of the event logger: a story level's result, a purchase, a flow of currency, and three kinds that the
// game never sends. Each names its event and carries, after its own fields, the client facts of the online
// core as they stood when it was made.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/named_enum.h"
#include "online/net/cs_message.h"

namespace brawlora::QLNetWork {

BRAWLORA_ENUM(LevelDifficulty, std::int32_t, Easy, Normal, Hard, Hell, God);
BRAWLORA_ENUM(PassLevelStatus, std::int32_t, Fail, Pass, FailAfterPassed, Repass);
BRAWLORA_ENUM(AdsType, std::int32_t, RewardedVideo, Interstitial);

/// The names of the logger's events, and of the answers that a server of this family may give.
struct CoreEvents {
  static constexpr const char* CS_INIT_SESSION = "cs_init_session";
  static constexpr const char* SC_INIT_SESSION = "sc_init_session";
  static constexpr const char* CS_UPDATE_ACCOUNT = "cs_update_account";
  static constexpr const char* SC_UPDATE_ACCOUNT_RSP = "sc_update_account_rsp";
  static constexpr const char* SC_CLIENT_CONFIG = "sc_client_config";
  static constexpr const char* CS_LEVEL_LOG = "cs_level_log";
  static constexpr const char* CS_INAPP_LOG = "cs_inapp_log";
  static constexpr const char* CS_RESOURCE_LOG = "cs_resource_log";
  static constexpr const char* CS_AD_LOG = "cs_ad_log";
  static constexpr const char* SC_AD_LOG = "sc_ad_log";
  static constexpr const char* CS_UPDATE_AD_LOG = "cs_update_ad_log";
  static constexpr const char* SC_UPDATE_AD_LOG = "sc_update_ad_log";
  static constexpr const char* CS_LOAD_GAME_LOG = "cs_load_game_log";
  static constexpr const char* SC_LOAD_GAME_LOG = "sc_load_game_log";
  static constexpr const char* CS_FORCE_UPDATE_VERSION = "cs_force_update_version";
  static constexpr const char* SC_FORCE_UPDATE_VERSION = "sc_force_update_version";
  static constexpr const char* CS_FORCE_CLOSE = "cs_force_close";
  static constexpr const char* SC_FORCE_CLOSE = "sc_force_close";
};

/// A report that ends with the client facts, copied when it is made.
class CSClientLog : public CSMessage {
 public:
  std::string country, version, platform;

  CSClientLog();

 protected:
  /// The report's own fields, which the client facts follow.
  virtual Json::Members OwnFields() const = 0;
  Json::Members Fields() const final;
};

class CSLevelLog : public CSClientLog {
 public:
  int level = 0;
  /// The names in lower case: "normal", "repass".
  std::string difficulty, status;
  /// Whole seconds.
  int duration = 0;
  std::string where;

  std::string GetEvent() const override { return CoreEvents::CS_LEVEL_LOG; }

 protected:
  Json::Members OwnFields() const override;
};

class CSInAppLog : public CSClientLog {
 public:
  std::string productId, transactionId, purchaseToken, currencyCode, price, where;
  int level = 0;

  std::string GetEvent() const override { return CoreEvents::CS_INAPP_LOG; }

 protected:
  Json::Members OwnFields() const override;
};

class CSResourceLog : public CSClientLog {
 public:
  /// "source" or "sink".
  std::string flowType, itemType, itemId, currency;
  int amount = 0;
  int level = 0;

  std::string GetEvent() const override { return CoreEvents::CS_RESOURCE_LOG; }

 protected:
  Json::Members OwnFields() const override;
};

class CSAdLog : public CSClientLog {
 public:
  std::string sessionId, type, adId, adSource, adName, adWhere;
  int level = 0;

  std::string GetEvent() const override { return CoreEvents::CS_AD_LOG; }

 protected:
  Json::Members OwnFields() const override;
};

/// How long the game took to load. It carries no client facts.
class CSLoadGameLog : public CSMessage {
 public:
  std::int64_t timeLoadGame = 0;
  int level = 0;

  CSLoadGameLog(std::int64_t loadTime, int atLevel) : timeLoadGame(loadTime), level(atLevel) {}
  std::string GetEvent() const override { return CoreEvents::CS_LOAD_GAME_LOG; }

 protected:
  Json::Members Fields() const override;
};

/// It carries no client facts.
class CSUpdateAdLog : public CSMessage {
 public:
  std::string sessionId, status;

  CSUpdateAdLog(std::string session, std::string adStatus)
      : sessionId(std::move(session)), status(std::move(adStatus)) {}
  std::string GetEvent() const override { return CoreEvents::CS_UPDATE_AD_LOG; }

 protected:
  Json::Members Fields() const override;
};

}  // namespace brawlora::QLNetWork
