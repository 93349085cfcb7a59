/*
 * Fills a purchase report from its creation stamp and the device, then lists it as rows. The
 * caller sets the type and purchase values between construction and sending; any left alone go out
 * as empty text.
 */
#include "online/net/cs_event.h"

#include <fmt/core.h>

#include "engine/services/device.h"
#include "engine/time/date_time.h"

namespace brawlora::QLNetWork {
namespace {

/// The platform that the remote API files the game's reports under.
constexpr const char* kPlatform = "Android";

// The month comes first whatever the device's locale, and parts are zero-padded: month 3, day 7
// gives "03/07".
std::string GeneralDate(DateTime time) {
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", time.Month(), time.Day(), time.Year(), time.Hour(),
                     time.Minute(), time.Second());
}

}  // namespace

// The order of declaration matters: the base sets `clientTime` first, and `request_id` must be
// declared before `player_id`, which copies it.
CSEvent::CSEvent()
    : request_id(std::to_string(clientTime)),
      player_id(request_id),
      purchase_date(GeneralDate(DateTime::FromMilliseconds(clientTime))),
      app_ver(Device().applicationVersion),
      platform(kPlatform),
      country(Device().region),
      timezone(Device().timeZone) {}

Json::Members CSEvent::Fields() const {
  return {{"request_id", request_id},
          {"player_id", player_id},
          {"type", type},
          {"product_id", product_id},
          {"transaction_id", transaction_id},
          {"purchase_token", purchase_token},
          {"purchase_value", purchase_value},
          {"purchase_currency", purchase_currency},
          {"purchase_date", purchase_date},
          {"app_ver", app_ver},
          {"platform", platform},
          {"country", country},
          {"timezone", timezone}};
}

}  // namespace brawlora::QLNetWork
