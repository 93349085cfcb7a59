// The purchase report of the remote API: what was bought, how it was paid, and where. Only texts travel, besides the
// stamp, because the server keeps them as it gets them.
#pragma once

#include <string>

#include "online/net/cs_message.h"

namespace brawlora::QLNetWork {

enum class TypeEvent { purchase = 0 };

/// The member's name, as the remote API reads it.
constexpr const char* NameOf(TypeEvent type) {
  switch (type) {
    case TypeEvent::purchase:
      return "purchase";
  }
  return "";
}

class CSEvent : public CSServerMessage {
 public:
  /// The stamp in decimal.
  std::string request_id;
  /// The same stamp: the remote API keys its purchase reports by it, not by the device.
  std::string player_id;
  std::string type;
  std::string product_id;
  std::string transaction_id;
  std::string purchase_token;
  std::string purchase_value;
  std::string purchase_currency;
  /// The local date and time, as "MM/DD/YYYY hh:mm:ss".
  std::string purchase_date;
  std::string app_ver;
  std::string platform;
  std::string country;
  std::string timezone;

  /// Fills the stamp, the date and the device's facts; the purchase's own values are the caller's.
  CSEvent();

 protected:
  Json::Members Fields() const override;
};

}  // namespace brawlora::QLNetWork
