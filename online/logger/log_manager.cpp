/*
 * Each call fills a local message from its arguments and sends it before returning. The client
 * facts are not passed in, since the message's constructor collects them.
 */
#include "online/logger/log_manager.h"

#include "foundation/localization/letter_case.h"

namespace brawlora {

using namespace QLNetWork;

void LogManager::LogLevel(int level, LevelDifficulty difficulty, int duration, PassLevelStatus status,
                          std::string_view where) {
  CSLevelLog message;
  message.level = level;
  // The enum's name is what gets reported, so renaming a member changes the logged value:
  // FailAfterPassed goes out as "failafterpassed".
  message.difficulty = ToLowerCase(NameOf(difficulty));
  message.duration = duration;
  message.status = ToLowerCase(NameOf(status));
  message.where = where;
  // The lone bool selects the overload that goes to the event logger.
  message.Send(false);
}

void LogManager::LogInApp(std::string_view productId, std::string_view price, std::string_view where, int level) {
  CSInAppLog message;
  message.productId = productId;
  message.price = price;
  message.where = where;
  message.level = level;
  message.Send(false);
}

void LogManager::LogResource(std::string_view flowType, std::string_view itemType, std::string_view itemId,
                             std::string_view currency, int amount, int level) {
  CSResourceLog message;
  // Lowering the case makes "Source" and "source" the same value in the reports.
  message.flowType = ToLowerCase(flowType);
  message.itemType = ToLowerCase(itemType);
  message.itemId = ToLowerCase(itemId);
  message.currency = currency;
  message.amount = amount;
  message.level = level;
  message.Send(false);
}

void LogManager::LogAds(AdsType type, std::string_view adWhere, int level) {
  CSAdLog message;
  message.type = NameOf(type);
  message.adWhere = adWhere;
  message.level = level;
  message.Send(false);
}

}  // namespace brawlora
