// What the gift-code server answers, read by member name. A member that is missing or of another type reads as 0, ""
// or false, and a missing inner object as one whose values are all 0, so that no answer can stop the reading.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/prelude.h"

namespace brawlora::QLNetWork {

/// What a code entry is for. Only the promotion entry reads the answer's promotion form.
enum class TypeGiftCode { Coupon = 0, Promotion = 1 };

/// The rewards of a redeemed coupon. Soul kinds on the wire count from 1; 0 is no souls.
struct GiftCode {
  int REWARD_COIN = 0;
  /// PvP coins.
  int REWARD_GEM = 0;
  /// Sent by the server, and read by nothing.
  int REWARD_SKILL = 0;
  int REWARD_SOULTYPE = 0;
  int REWARD_SOULVALUE = 0;
};

struct GiftcodeResponseData {
  std::string code;
  std::string note;
  GiftCode attrs;
};

struct GiftcodeData {
  /// The server's verdict: only `kRedeemed` grants.
  static constexpr int kRedeemed = 200;

  int code = 0;
  std::string desc;
  GiftcodeResponseData data;

  /// Absent when the text is not JSON.
  static std::optional<GiftcodeData> Parse(std::string_view json);
};

struct Promo {
  int REWARD_COIN = 0;
  int REWARD_GEM = 0;
  int REWARD_SOULTYPE = 0;
  int REWARD_SOULVALUE = 0;
};

struct PromoResponseData {
  std::string name;
  bool note = false;
  Promo attrs;
};

struct PromoData {
  int code = 0;
  std::string desc;
  PromoResponseData data;

  /// Absent when the text is not JSON.
  static std::optional<PromoData> Parse(std::string_view json);
};

}  // namespace brawlora::QLNetWork
