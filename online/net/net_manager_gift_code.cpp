// The online core's gift-code request, and the event that hands its answer to the screens that wait for it.
#include "engine/core/log.h"
#include "online/net/cs_redeem_gift_code.h"
#include "online/net/log_safety.h"
#include "online/net/net_behaviour.h"
#include "online/net/net_manager.h"

namespace brawlora::QLNetWork {

void NetManager::SendGiftCode(const std::string& code) { SendGiftCode(code, {}); }

// The access key is used twice: it goes into the message's constructor, and the true passed to
// Send adds it as a header.
void NetManager::SendGiftCode(const std::string& code, std::function<void(const std::string&)> onAnswer) {
  const std::string url = NetBehaviour::Instance()->GiftCodeServer(urlGiftCode);
  Log::Info("urlRequest: {}", WithoutQuery(url));
  const CSRedeemGiftCode message(code, NetBehaviour::Instance()->accessKey);
  Instance().Send(url, true, message, [onAnswer = std::move(onAnswer)](const HttpResponse& response) {
    // The event is raised inside the condition, so subscribers hear the answer before onAnswer
    // does, and an unusable answer reaches neither.
    if (CallbackGiftCodeSuccess(response) && onAnswer) onAnswer(response.body);
  });
}

bool NetManager::CallbackGiftCodeSuccess(const HttpResponse& request) {
  if (request.body.empty() || request.body.find("code") == std::string::npos) return false;
  // Parsed just to prove that it is JSON; subscribers receive the raw text and parse it again
  // themselves.
  if (!Json::Parse(request.body)) return false;
  Instance().OnCallbackGiftCode.Emit(request.body);
  return true;
}

}  // namespace brawlora::QLNetWork
