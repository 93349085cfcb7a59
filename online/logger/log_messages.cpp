/*
 * Turns each report into an ordered list of JSON rows. For most reports CSClientLog fixes the
 * frame: its final Fields asks the subclass for OwnFields and appends the client facts. The
 * load-game and ad-update reports override Fields directly and so bypass those facts.
 */
#include "online/logger/log_messages.h"

#include "online/net/net_manager.h"

namespace brawlora::QLNetWork {

CSClientLog::CSClientLog() {
  // A report made before these facts are set keeps the earlier values, even if it is sent later.
  const NetManager& facts = NetManager::Instance();
  country = facts.country;
  version = facts.version;
  platform = facts.platform;
}

Json::Members CSClientLog::Fields() const {
  Json::Members fields = OwnFields();
  // OwnFields must not use these three keys, since a key may occur only once.
  fields.insert(fields.end(), {{"country", country}, {"version", version}, {"platform", platform}});
  return fields;
}

Json::Members CSLevelLog::OwnFields() const {
  // The order here is the wire order, not that of the declarations: duration precedes status.
  return {{"level", level}, {"difficulty", difficulty}, {"duration", duration}, {"status", status}, {"where", where}};
}

Json::Members CSInAppLog::OwnFields() const {
  return {{"productId", productId},
          {"transactionId", transactionId},
          {"purchaseToken", purchaseToken},
          {"currencyCode", currencyCode},
          {"price", price},
          {"where", where},
          {"level", level}};
}

Json::Members CSResourceLog::OwnFields() const {
  return {{"flowType", flowType}, {"itemType", itemType}, {"itemId", itemId},
          {"currency", currency}, {"amount", amount},     {"level", level}};
}

Json::Members CSAdLog::OwnFields() const {
  return {{"sessionId", sessionId}, {"type", type},       {"adId", adId},  {"adSource", adSource},
          {"adName", adName},       {"adWhere", adWhere}, {"level", level}};
}

Json::Members CSLoadGameLog::Fields() const { return {{"timeLoadGame", timeLoadGame}, {"level", level}}; }

Json::Members CSUpdateAdLog::Fields() const { return {{"sessionId", sessionId}, {"status", status}}; }

}  // namespace brawlora::QLNetWork
