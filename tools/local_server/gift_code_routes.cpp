// Gift codes: a signed request, and each code granted once to each player.
#include <httplib.h>

#include "engine/services/http.h"
#include "tools/local_server/local_server.h"

namespace brawlora::local_server {
namespace {

/// The game's form: the player, the code, the time in decimal and the access key, joined by "*".
std::string Signature(const Json& message, const std::string& accessKey) {
  // For player "p1", code "GIFT", time 1700000000 and key "k" this hashes "p1*GIFT*1700000000*k".
  // Both sides must join the same parts in the same order, or the digests differ.
  return engine::Md5Hex(message["playerId"].AsString() + "*" + message["code"].AsString() + "*" +
                        std::to_string(message["time"].AsInt64()) + "*" + accessKey);
}

/// The gift-code server words its refusals under "desc".
void RefuseCode(httplib::Response& response, int status, std::string_view why) {
  // The status goes out twice, as the HTTP status and as `code` in the body.
  Reply(response, status, Json::Object({{"code", status}, {"desc", why}}));
}

}  // namespace

// The handler narrows step by step: access key, shape of the message, signature, then the store. A
// step that fails writes its reply and returns, so the store is asked to redeem only for a
// well-formed, signed request.
void LocalServer::AddGiftCodeRoutes() {
  http_->Post("/api/giftcode/redeem.jsp", [this](const httplib::Request& request, httplib::Response& response) {
    if (!HasAccessKey(request, response)) return;
    const std::optional<Json> message = Json::Parse(request.body);
    // `Signature` reads the player, code and time, so their kinds are settled before it is called.
    // An empty player id is refused too, because redemptions are kept by player.
    if (!message || !(*message)["playerId"].IsString() || (*message)["playerId"].AsString().empty() ||
        !(*message)["code"].IsString() || !(*message)["time"].IsInteger() || !(*message)["sign"].IsString()) {
      RefuseCode(response, 400, "playerId, code, time and sign are wanted");
      return;
    }
    if ((*message)["sign"].AsString() != Signature(*message, keys_.accessKey)) {
      RefuseCode(response, 401, "the signature does not match");
      return;
    }
    const std::string code = (*message)["code"].AsString();
    GiftReward reward;
    // `reward` is used only after `Granted`; the other two outcomes return before it is read.
    switch (store_.Redeem(code, (*message)["playerId"].AsString(), reward)) {
      case Redemption::Unknown:
        RefuseCode(response, 404, "no such code");
        return;
      case Redemption::AlreadyRedeemed:
        RefuseCode(response, 409, "this code has been redeemed on this device already");
        return;
      case Redemption::Granted:
        break;
    }
    // The reward supplies four of these values; `REWARD_SKILL` goes out as a constant 0.
    const Json attributes = Json::Object({{"REWARD_COIN", reward.coin},
                                          {"REWARD_GEM", reward.gem},
                                          {"REWARD_SKILL", 0},
                                          {"REWARD_SOULTYPE", reward.soulType},
                                          {"REWARD_SOULVALUE", reward.soulValue}});
    Reply(response, 200,
          Json::Object({{"code", 200},
                        {"desc", "redeemed"},
                        {"data", Json::Object({{"code", code}, {"note", reward.note}, {"attrs", attributes}})}}));
  });
}

}  // namespace brawlora::local_server
