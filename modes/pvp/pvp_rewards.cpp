#include "modes/pvp/pvp_rewards.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/services/table.h"
#include "foundation/player/variable_system.h"
#include "online/logger/log_manager.h"

namespace brawlora {
GiftCardTable::GiftCardTable() {
  const TableRow file = TableRow::Load("tables/pvp_cards.json");
  constexpr int kCards = 3;
  for (const float weight : file["firstPick"].Floats(kCards)) arrPercentRd.push_back(weight);
  for (const TableRow& row : file["leagues"].Rows(kEnumCount<LuagueType>)) {
    RewardGiftCard& league = arrRewardByLeague.emplace_back();
    league.leagueType = ReadEnum<LuagueType>(row["league"]);
    if (ToIndex(league.leagueType) + 1 != std::ssize(arrRewardByLeague)) row["league"].Fail("is out of order");
    for (const TableRow& card : row["cards"].Rows(kCards)) {
      const std::vector<int> range = card["range"].Ints(2);
      if (range[1] < range[0]) card["range"].Fail("ends below its start");
      league.typeGiftCard.push_back({ReadEnum<TypeCardGiftBox>(card["type"]), range, card["percent"].Int(0, 100)});
    }
  }
}

const GiftCardTable& GiftCardTable::Get() { return Service<GiftCardTable>(); }

namespace PvpRewards {

int PvpCoinCapToday() { return VariableSystem::IsVipPvp == 1 ? kPvpCoinCapVip : kPvpCoinCap; }
int CoinCapToday() { return VariableSystem::IsVipPvp == 1 ? kCoinCapVip : kCoinCap; }

int GrantPvpCoins(int amount) {
  const int cap = PvpCoinCapToday();
  const int granted = std::clamp(std::min(amount, cap - VariableSystem::CoinPvpGiftInDay), 0, cap);
  VariableSystem::CoinPvp += granted;
  VariableSystem::CoinPvpGiftInDay += granted;
  return granted;
}

MatchPay PayWin(const GiftMatch& gift) {
  MatchPay paid{.points = gift.PvpPoint};
  const bool isVip = VariableSystem::IsVipPvp == 1;
  Log::Info("Coin Add day: {}", VariableSystem::CoinPvpGiftInDay.Get());
  if (VariableSystem::CoinPvpGiftInDay < PvpCoinCapToday()) {
    paid.pvpCoins = GrantPvpCoins(isVip ? gift.giftPvpCoins * 2 : gift.giftPvpCoins);
    LogManager::LogResource("source", "endgamePvp", "", "coinPvP", paid.pvpCoins, VariableSystem::LevelMax);
  }
  // Only the test is capped: the last win of a day may carry the coins past the cap.
  if (VariableSystem::CoinNormalGiftInPvp < CoinCapToday()) {
    paid.coins = gift.giftCoins;
    VariableSystem::AddCoins(paid.coins);
    VariableSystem::CoinNormalGiftInPvp += paid.coins;
    LogManager::LogResource("source", "endgamePvP", "", "coin", paid.coins, VariableSystem::LevelMax);
    VariableSystem::TotalCoinInPvp += paid.coins;
  }
  VariableSystem::PointPvp += paid.points;
  return paid;
}

}  // namespace PvpRewards
}  // namespace brawlora
