#include "online/net/cs_event.h"

#include <fmt/core.h>

#include "engine/services/device.h"
#include "engine/time/date_time.h"

namespace brawlora::QLNetWork {
namespace {

/// The platform that the remote API files the game's reports under.
constexpr const char* kPlatform = "Android";

std::string GeneralDate(DateTime time) {
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", time.Month(), time.Day(), time.Year(), time.Hour(),
                     time.Minute(), time.Second());
}

}  // namespace

CSEvent::CSEvent()
    : request_id(std::to_string(clientTime)),
      player_id(request_id),
      purchase_date(GeneralDate(DateTime::FromMilliseconds(clientTime))),
      app_ver(Device().applicationVersion),
      platform(kPlatform),
      country(Device().region),
      timezone(Device().timeZone) {}

void CSEvent::AddFields(Json& json) const {
  json.Set("request_id", request_id)
      .Set("player_id", player_id)
      .Set("type", type)
      .Set("product_id", product_id)
      .Set("transaction_id", transaction_id)
      .Set("purchase_token", purchase_token)
      .Set("purchase_value", purchase_value)
      .Set("purchase_currency", purchase_currency)
      .Set("purchase_date", purchase_date)
      .Set("app_ver", app_ver)
      .Set("platform", platform)
      .Set("country", country)
      .Set("timezone", timezone);
}

}  // namespace brawlora::QLNetWork
