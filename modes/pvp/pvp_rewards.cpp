/*
 * Pays a won match into the VariableSystem totals and counts it against today's caps. PayWin sends
 * its PvP coins through GrantPvpCoins, so they share a counter with other gifts granted there, and
 * it returns what was really paid.
 */
#include "modes/pvp/pvp_rewards.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/player/variable_system.h"
#include "online/logger/log_manager.h"

namespace brawlora {
namespace PvpRewards {

int PvpCoinCapToday() { return VariableSystem::IsVipPvp == 1 ? kPvpCoinCapVip : kPvpCoinCap; }
int CoinCapToday() { return VariableSystem::IsVipPvp == 1 ? kCoinCapVip : kCoinCap; }

int GrantPvpCoins(int amount) {
  const int cap = PvpCoinCapToday();
  // With 190 of 200 already given, an amount of 20 grants 10. The lower bound matters once the
  // counter exceeds the cap: 300 given under the VIP cap leaves -100 under the plain one, which
  // must not be taken from the player.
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
