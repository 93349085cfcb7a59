#include "menus/rewards/reward_tables.h"

#include "engine/services/table.h"

namespace brawlora {

const RewardTables& RewardTables::Get() {
  static const RewardTables tables;
  return tables;
}

RewardTables::RewardTables() {
  const TableRow file = TableRow::Load("tables/rewards.json");
  const TableRow playTime = file["playTime"];
  timerTarget = playTime["targets"].Floats(kPlayTimeSteps);
  lstCoinAddOnline = playTime["coins"].Ints(kPlayTimeDays);
}

}  // namespace brawlora
