/*
 * Builds addresses from settings and turns GET and POST calls into HTTP requests with a shared
 * time limit. Get and LoadEvent end in IEGet, Send in IESend, and the two differ in what they
 * count as failure: IEGet goes by IsOk, IESend by network errors alone. The constructor reads the
 * key and environment once, while the API addresses are looked up for each call. Start passes the
 * logger address on to NetManager, which sends the first requests.
 */
#include "online/net/net_behaviour.h"

#include "engine/core/log.h"
#include "engine/services/device.h"
#include "engine/services/settings.h"
#include "engine/services/store.h"
#include "online/net/log_safety.h"
#include "online/net/net_manager.h"

namespace brawlora {
namespace {

constexpr const char* kPushLogKey = "keyIsOpenPushLog";
constexpr const char* kLoggerSetting = "event_logger.";

}  // namespace

// An environment setting other than exactly "DEV", a missing one included, selects RELEASED.
NetBehaviour::NetBehaviour()
    : accessKey(Settings::Get("access_key")),
      eviroment(Settings::Get("environment") == "DEV" ? QLNetWork::Evironment::DEV : QLNetWork::Evironment::RELEASED) {
  // Only this application's row can be known; the table keeps the shape in which the core looks it up.
  const std::string& application = Device().applicationIdentifier;
  // An empty address gets no row, and GetKey then answers "" for this application just as it does
  // for an unknown one.
  if (std::string address = Settings::Get(kLoggerSetting + application); !address.empty()) {
    _gameUris.emplace(application, std::move(address));
  }
}

// An object that is not the registered singleton stops here; otherwise a duplicate would announce
// the player and request the configuration a second time.
void NetBehaviour::Start() {
  if (instance_.Get() != this) return;
  QLNetWork::NetManager::Instance().Start(GetKey(_gameUris, Device().applicationIdentifier));
}

std::string NetBehaviour::RemoteApi(std::string_view path) const {
  return Settings::Get("remote_api_url") + std::string(path);
}

std::string NetBehaviour::GiftCodeServer(std::string_view path) const {
  return Settings::Get("gift_code_url") + std::string(path);
}

void NetBehaviour::Get(std::string url, WebCallback onSuccess, WebCallback onFail) {
  IEGet(std::move(url), std::move(onSuccess), std::move(onFail));
}

void NetBehaviour::Send(std::string uri, std::string data, bool isRequireKey, WebCallback onSuccess) {
  IESend(std::move(uri), std::move(data), isRequireKey, std::move(onSuccess), {});
}

void NetBehaviour::LoadEvent(const std::string& key, WebCallback onSuccess, WebCallback onError) {
  std::string url =
      RemoteApi(QLNetWork::NetManager::urlRemoteConfig) + "?player_id=" + Http::PercentEncode(Device().identifier);
  // The key parameter is left out altogether when empty. With key "a b" in DEV the query ends in
  // &key=a%20b&environment=DEV.
  if (!key.empty()) url += "&key=" + Http::PercentEncode(key);
  url += std::string("&environment=") + EnvironmentName(eviroment);
  IEGet(std::move(url), std::move(onSuccess), std::move(onError));
}

const char* NetBehaviour::EnvironmentName(QLNetWork::Evironment environment) {
  return environment == QLNetWork::Evironment::DEV ? "DEV" : "RELEASED";
}

void NetBehaviour::IEGet(std::string url, WebCallback onSuccess, WebCallback onError) {
  HttpRequest request{.url = std::move(url), .headers = {{kAccessKeyHeader, accessKey}}, .timeout = kTimeout};
  Http::Send(*this, std::move(request),
             [onSuccess = std::move(onSuccess), onError = std::move(onError)](const HttpResponse& response) {
               const WebCallback& handler = response.IsOk() ? onSuccess : onError;
               // Either callback may be empty, as the uploads and downloads of the user record
               // pass no failure handler; the reply is then dropped.
               if (handler) handler(response);
             });
}

void NetBehaviour::IESend(std::string uri, std::string data, bool isRequireKey, WebCallback onSuccess,
                          WebCallback onError) {
  HttpRequest request{.url = std::move(uri),
                      .body = std::move(data),
                      .headers = {{"Accept", "text/json"}, {"Content-Type", "application/json"}},
                      .chunked = true,
                      .timeout = kTimeout};
  // The header goes out just for calls that ask for it, so a report to the event logger does not
  // carry the access key.
  if (isRequireKey) request.headers.emplace_back(kAccessKeyHeader, accessKey);
  Http::Send(*this, std::move(request),
             [onSuccess = std::move(onSuccess), onError = std::move(onError)](const HttpResponse& response) {
               // A caller of IESend must therefore examine the body itself: a 500 reply reaches
               // onSuccess here, whereas IEGet would hand it to onError.
               if (!response.IsNetworkError()) {
                 // An HTTP error is the server's answer all the same.
                 if (onSuccess) onSuccess(response);
                 return;
               }
               if (onError) onError(response);
               Log::Warning("{}: {}", QLNetWork::WithoutQuery(response.url), response.error);
             });
}

// Kept as an integer in the plain store, with 1 as the default; a stored value other than 0 reads
// as open.
bool NetBehaviour::IsOpenPushLog() { return PlainPrefs().GetInt(kPushLogKey, 1) != 0; }

void NetBehaviour::IsOpenPushLog(bool open) { PlainPrefs().SetInt(kPushLogKey, open ? 1 : 0); }

std::string NetBehaviour::GetKey(const std::map<std::string, std::string, std::less<>>& map, std::string_view key) {
  const auto found = map.find(key);
  return found == map.end() ? std::string() : found->second;
}

}  // namespace brawlora
