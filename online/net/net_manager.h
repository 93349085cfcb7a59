// The online core's front: the client facts that every report carries, the start of the online services at launch,
// and the turning of messages into JSON POSTs, which `NetBehaviour` carries. The leaderboards have a client of their
// own and do not come through here.
//
// The log shows what is sent, with no secret in it: addresses lose their query, which may hold a key, and the
// members "code", "sign" and "purchase_token" are masked. What goes over the wire is unchanged.
#pragma once

#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "online/net/cs_message.h"

namespace brawlora::QLNetWork {

class NetManager {
 public:
  /// The remote API's path for the notify-user message.
  static constexpr const char* urlNotifyUser = "/api/user.jsp";
  static constexpr const char* urlRemoteConfig = "/api/remote_config.jsp";
  /// The gift-code server's path.
  static constexpr const char* urlGiftCode = "/api/giftcode/redeem.jsp";

  /// Created on first use.
  static NetManager& Instance();
  /// Forgets the instance, so that the next use makes a fresh one with the facts' defaults.
  static void Destroy();

  /// The event logger's address for this application; "" when it has none, and every report then fails.
  std::string uri;
  // The client facts, as they stand until `Start`.
  std::string platform = "PC";
  std::string version = "1.0";
  std::string country = "EN";

  /// Once, at launch: takes the logger's address and the device's facts, and tells the remote API that this player
  /// has started the game.
  void Start(std::string loggerUri);

  void Send(const CSMessage& message) const;
  void Send(const std::string& url, bool isRequired, const CSMessage& message) const;
  void Send(const std::string& url, bool isRequired, const CSMessage& message, WebCallback onSuccess) const;

  /// Nobody reads the reply.
  void SendNotifyUser() const;

  /// Asks the remote API for its configuration; `key` is added to the query unless it is empty. A usable reply is
  /// stored and raises `Links().remoteConfigReceived`.
  static void LoadRemoteConfig(const std::string& key);
  /// A reply that arrived: it is used when it holds configuration values.
  static void CallbackSuccess(const HttpResponse& request);
  /// No reply, or an HTTP error: the configuration stays as it is.
  static void CallbackFail(const HttpResponse& request);

  /// Sends the code, signed, to the gift-code server. Its answer, when it has a "code" and is JSON, goes to
  /// `OnCallbackGiftCode`, refusals too; nothing is heard when no answer comes.
  static void SendGiftCode(const std::string& code);
  /// The same, and `onAnswer` hears that answer too, after the event. It belongs to the request, not to whoever sent
  /// it, so that a redeemed code is granted even when the screen that sent it has gone.
  static void SendGiftCode(const std::string& code, std::function<void(const std::string&)> onAnswer);
  /// True when the answer was heard.
  static bool CallbackGiftCodeSuccess(const HttpResponse& request);
  /// The gift-code server's answer, as it came. Every subscriber hears every answer.
  Signal<const std::string&> OnCallbackGiftCode;
};

/// The notify-user message: who plays, on which version, and where.
class CSNotifyUser : public CSServerMessage {
 public:
  /// The stamp in decimal, then the device's identifier, with nothing between.
  std::string request_id;
  std::string player_id;
  std::string player_name;
  std::string version;
  std::string platform;
  std::string country;
  std::string timezone;

  /// Fills every field from the device and the client facts.
  CSNotifyUser();

 protected:
  Json::Members Fields() const override;
};

}  // namespace brawlora::QLNetWork
