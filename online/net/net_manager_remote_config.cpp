// The online core's request for the remote configuration, made once at launch.
#include "engine/core/log.h"
#include "foundation/platform/links.h"
#include "online/net/cs_remote_config.h"
#include "online/net/net_behaviour.h"
#include "online/net/net_manager.h"

namespace brawlora::QLNetWork {

// The callbacks capture nothing and call static methods, so they do not depend on a NetManager
// that Destroy may have deleted meanwhile.
void NetManager::LoadRemoteConfig(const std::string& key) {
  NetBehaviour::Instance()->LoadEvent(
      key, [](const HttpResponse& response) { CallbackSuccess(response); },
      [](const HttpResponse& response) { CallbackFail(response); });
}

void NetManager::CallbackSuccess(const HttpResponse& request) {
  if (request.body.empty() || request.body.find("data") == std::string::npos) return;
  CSRemoteConfig config;
  // OnData decides whether the reply is usable. When it returns false no signal is raised, so
  // listeners cannot tell that from a reply without "data".
  if (config.OnData(request.body)) Links().remoteConfigReceived.Emit();
}

void NetManager::CallbackFail(const HttpResponse& request) { Log::Info("failed remote callback: {}", request.body); }

}  // namespace brawlora::QLNetWork
