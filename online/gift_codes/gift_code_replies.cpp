/*
 * Turns the JSON text of a gift-code answer into plain structs, one parser for coupons and one for
 * promotions. Both take the verdict and description from the top level, then go down through
 * `data` to the rewards in `attrs`. Neither judges the verdict, so a refusal parses as well as a
 * redemption, and the caller must compare `code` before granting anything.
 */
#include "online/gift_codes/gift_code_replies.h"

#include "engine/services/json.h"

namespace brawlora::QLNetWork {

std::optional<GiftcodeData> GiftcodeData::Parse(std::string_view json) {
  const std::optional<Json> reply = Json::Parse(json);
  if (!reply) return std::nullopt;
  const Json& data = (*reply)["data"];
  const Json& attrs = data["attrs"];
  // For `{"code":200,"data":{"attrs":{"REWARD_COIN":50}}}` this gives code 200 and 50 coins, with
  // every other number 0 and the texts empty.
  return GiftcodeData{.code = (*reply)["code"].AsInt(),
                      .desc = (*reply)["desc"].AsString(),
                      .data = {.code = data["code"].AsString(),
                               .note = data["note"].AsString(),
                               .attrs = {.REWARD_COIN = attrs["REWARD_COIN"].AsInt(),
                                         .REWARD_GEM = attrs["REWARD_GEM"].AsInt(),
                                         .REWARD_SKILL = attrs["REWARD_SKILL"].AsInt(),
                                         .REWARD_SOULTYPE = attrs["REWARD_SOULTYPE"].AsInt(),
                                         .REWARD_SOULVALUE = attrs["REWARD_SOULVALUE"].AsInt()}}};
}

// Not interchangeable with the coupon form: here `note` is a boolean and `data` carries a `name`,
// so a coupon's text note would read as false.
std::optional<PromoData> PromoData::Parse(std::string_view json) {
  const std::optional<Json> reply = Json::Parse(json);
  if (!reply) return std::nullopt;
  const Json& data = (*reply)["data"];
  const Json& attrs = data["attrs"];
  return PromoData{.code = (*reply)["code"].AsInt(),
                   .desc = (*reply)["desc"].AsString(),
                   .data = {.name = data["name"].AsString(),
                            .note = data["note"].AsBool(),
                            .attrs = {.REWARD_COIN = attrs["REWARD_COIN"].AsInt(),
                                      .REWARD_GEM = attrs["REWARD_GEM"].AsInt(),
                                      .REWARD_SOULTYPE = attrs["REWARD_SOULTYPE"].AsInt(),
                                      .REWARD_SOULVALUE = attrs["REWARD_SOULVALUE"].AsInt()}}};
}

}  // namespace brawlora::QLNetWork
