// The remote configuration as the remote API returns it. It is never sent; it holds a reply and makes it the game's
// configuration, which is kept for the next start.
#pragma once

#include <string_view>

#include "foundation/platform/remote_config.h"
#include "online/net/cs_message.h"

namespace brawlora::QLNetWork {

class CSRemoteConfig : public CSServerMessage {
 public:
  RemoteConfigData remoteConfigData;

  /// Keeps and stores the reply, and says so, only when it is JSON whose "data" is an object with at least one key:
  /// a reply that reports an error, or carries no values, must not wipe the configuration that was last received.
  bool OnData(std::string_view json);

 protected:
  /// Nothing: this message is never sent.
  Json::Members Fields() const override;
};

}  // namespace brawlora::QLNetWork
