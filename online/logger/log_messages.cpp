#include "online/logger/log_messages.h"

#include "online/net/net_manager.h"

namespace brawlora::QLNetWork {

CSClientLog::CSClientLog() {
  const NetManager& facts = NetManager::Instance();
  country = facts.country;
  version = facts.version;
  platform = facts.platform;
}

void CSClientLog::AddClientFacts(Json& json) const {
  json.Set("country", country).Set("version", version).Set("platform", platform);
}

void CSLevelLog::AddFields(Json& json) const {
  json.Set("level", level)
      .Set("difficulty", difficulty)
      .Set("duration", duration)
      .Set("status", status)
      .Set("where", where);
  AddClientFacts(json);
}

void CSInAppLog::AddFields(Json& json) const {
  json.Set("productId", productId)
      .Set("transactionId", transactionId)
      .Set("purchaseToken", purchaseToken)
      .Set("currencyCode", currencyCode)
      .Set("price", price)
      .Set("where", where)
      .Set("level", level);
  AddClientFacts(json);
}

void CSResourceLog::AddFields(Json& json) const {
  json.Set("flowType", flowType)
      .Set("itemType", itemType)
      .Set("itemId", itemId)
      .Set("currency", currency)
      .Set("amount", amount)
      .Set("level", level);
  AddClientFacts(json);
}

void CSAdLog::AddFields(Json& json) const {
  json.Set("sessionId", sessionId)
      .Set("type", type)
      .Set("adId", adId)
      .Set("adSource", adSource)
      .Set("adName", adName)
      .Set("adWhere", adWhere)
      .Set("level", level);
  AddClientFacts(json);
}

void CSLoadGameLog::AddFields(Json& json) const { json.Set("timeLoadGame", timeLoadGame).Set("level", level); }

void CSUpdateAdLog::AddFields(Json& json) const { json.Set("sessionId", sessionId).Set("status", status); }

}  // namespace brawlora::QLNetWork
