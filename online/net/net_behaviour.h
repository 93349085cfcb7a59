// The online core's long-lived object: it holds the access key, the environment and the event logger's addresses,
// and carries every request of the core as an exchange of the engine's HTTP, which ends on the main loop. It starts
// the online services once, when it first runs.
//
// Settings: "access_key" (sent in the header "access-key"), "environment" ("RELEASED" or "DEV"), "remote_api_url"
// (the remote API's address, such as "https://api.example.org"), "gift_code_url" (the gift-code server's), and
// "event_logger." followed by an application's identifier (its logger address, "https://host:8443/?apikey=...").
// With none of them the game plays on, and each request fails at once and is only logged.
#pragma once

#include <map>
#include <string>

#include "foundation/core/singleton.h"
#include "online/net/cs_message.h"

namespace brawlora {

namespace QLNetWork {

enum class Evironment { RELEASED, DEV };

}  // namespace QLNetWork

class NetBehaviour : public QLSDK::Singleton::MSDK_PersistentSingleton<NetBehaviour> {
 public:
  using WebCallback = QLNetWork::WebCallback;

  /// Seconds that any request may take.
  static constexpr float kTimeout = 5;
  static constexpr const char* kAccessKeyHeader = "access-key";

  std::string accessKey;
  QLNetWork::Evironment eviroment = QLNetWork::Evironment::RELEASED;
  /// The event logger's address by application identifier.
  std::map<std::string, std::string, std::less<>> _gameUris;

  NetBehaviour();

  /// The remote API's address with `path` after it.
  std::string RemoteApi(std::string_view path) const;
  /// The gift-code server's address with `path` after it.
  std::string GiftCodeServer(std::string_view path) const;

  /// A GET with the access key: a network failure, a time-out or an HTTP error goes to `onFail`, and nothing is
  /// logged.
  void Get(std::string url, WebCallback onSuccess, WebCallback onFail);
  /// A POST of JSON. Only a network failure or a time-out counts as failing, and is logged; an HTTP error's body goes
  /// to `onSuccess`.
  void Send(std::string uri, std::string data, bool isRequireKey, WebCallback onSuccess);

  /// The remote-configuration request. The query's values are percent-encoded, so that an identifier or a key
  /// cannot add parameters of its own.
  void LoadEvent(const std::string& key, WebCallback onSuccess, WebCallback onError);
  static const char* EnvironmentName(QLNetWork::Evironment environment);

  void IEGet(std::string url, WebCallback onSuccess, WebCallback onError);
  void IESend(std::string uri, std::string data, bool isRequireKey, WebCallback onSuccess, WebCallback onError);

  /// Whether the push log may open; true until it is set.
  static bool IsOpenPushLog();
  static void IsOpenPushLog(bool open);
  /// The value, or "" when the key is absent.
  static std::string GetKey(const std::map<std::string, std::string, std::less<>>& map, std::string_view key);

 private:
  void Start() override;
};

}  // namespace brawlora
