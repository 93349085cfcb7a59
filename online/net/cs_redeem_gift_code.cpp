/*
 * Signs the request once, at construction; changing a signed field afterwards would leave `sign`
 * out of step with it.
 */
#include "online/net/cs_redeem_gift_code.h"

#include "engine/services/device.h"
#include "engine/time/date_time.h"
#include "online/net/dictionary_utils.h"

namespace brawlora::QLNetWork {

CSRedeemGiftCode::CSRedeemGiftCode(std::string code, const std::string& accessKey)
    : playerId(Device().identifier), code(std::move(code)), time(Clock::Now().Milliseconds()) {
  // `this->code` is required, because the parameter of the same name has already been moved from.
  sign = DictionaryUtils::MD5Hash(playerId + "*" + this->code + "*" + std::to_string(time) + "*" + accessKey);
}

Json::Members CSRedeemGiftCode::Fields() const {
  return {{"playerId", playerId}, {"code", code}, {"time", time}, {"sign", sign}};
}

}  // namespace brawlora::QLNetWork
