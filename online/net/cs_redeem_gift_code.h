// The request that redeems a gift code: who asks, the code, when, and a signature over them with the access key,
// so that the gift-code server can tell the request was made by the game.
#pragma once

#include <cstdint>
#include <string>

#include "online/net/cs_message.h"

namespace brawlora::QLNetWork {

class CSRedeemGiftCode : public CSServerMessage {
 public:
  /// The device's identifier.
  std::string playerId;
  std::string code;
  /// Milliseconds since 1970 by the local clock, read right after `clientTime`; the two may differ by one.
  std::int64_t time;
  /// MD5 of `playerId`, `code`, `time` in decimal and the access key, joined by "*".
  std::string sign;

  CSRedeemGiftCode(std::string code, const std::string& accessKey);

 protected:
  Json::Members Fields() const override;
};

}  // namespace brawlora::QLNetWork
