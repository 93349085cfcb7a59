/*
 * Keeps the single NetManager in a service holder and funnels its message sends into one overload,
 * which logs a masked copy and passes the full JSON to NetBehaviour. Start fills in the client
 * facts, and the notify-user message reads them back through Instance().
 */
#include "online/net/net_manager.h"

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/services/device.h"
#include "engine/time/date_time.h"
#include "online/net/log_safety.h"
#include "online/net/net_behaviour.h"

namespace brawlora::QLNetWork {
namespace {

struct Holder {
  std::unique_ptr<NetManager> instance;
};

/// The network layer's lines stand out in the log by their colour tag.
void Diagnostic(std::string_view text) { Log::Warning("<color=#0092cc>{}</color>", text); }

}  // namespace

// The reference stays valid until Destroy, which deletes the object; fetch it again afterwards
// instead of keeping it.
NetManager& NetManager::Instance() {
  std::unique_ptr<NetManager>& instance = Service<Holder>().instance;
  if (!instance) instance = std::make_unique<NetManager>();
  return *instance;
}

void NetManager::Destroy() { Service<Holder>().instance.reset(); }

void NetManager::Start(std::string loggerUri) {
  uri = std::move(loggerUri);
  version = Device().applicationVersion;
  platform = Device().platform;
  country = Device().region;
  // The facts must be set by now: CSNotifyUser copies version, platform and country while it is
  // constructed, and would otherwise report "1.0", "PC" and "EN".
  SendNotifyUser();
  LoadRemoteConfig("");
}

void NetManager::Send(const CSMessage& message) const { Send(uri, false, message, {}); }

void NetManager::Send(const std::string& url, bool isRequired, const CSMessage& message) const {
  Send(url, isRequired, message, {});
}

void NetManager::Send(const std::string& url, bool isRequired, const CSMessage& message, WebCallback onSuccess) const {
  const Json json = message.ToJson();
  Diagnostic(Clock::Now().ToString());
  Diagnostic(message.FullTypeName());
  // Masking works on a copy made for the log; the POST below dumps the unmasked value.
  Diagnostic(MaskSecrets(json).Dump());
  NetBehaviour::Instance()->Send(url, json.Dump(), isRequired, std::move(onSuccess));
}

void NetManager::SendNotifyUser() const {
  Send(NetBehaviour::Instance()->RemoteApi(urlNotifyUser), true, CSNotifyUser());
}

CSNotifyUser::CSNotifyUser() {
  const NetManager& facts = NetManager::Instance();
  // With clientTime 1700 and identifier "abc" the request_id is "1700abc".
  request_id = std::to_string(clientTime) + Device().identifier;
  player_id = player_name = Device().identifier;
  version = facts.version;
  platform = facts.platform;
  country = facts.country;
  timezone = Device().timeZone;
}

Json::Members CSNotifyUser::Fields() const {
  return {{"request_id", request_id}, {"player_id", player_id}, {"player_name", player_name}, {"version", version},
          {"platform", platform},     {"country", country},     {"timezone", timezone}};
}

}  // namespace brawlora::QLNetWork
