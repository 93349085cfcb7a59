// What PvP pays, under its daily caps: a won match, and the gifts of the pick-a-card screen that may follow it, whose
// definitions are the leagues' own (modes/pvp/leagues.h). The PvP coins of both count against one cap a day; the coins
// of match wins against another. The menu's new-day reset clears both counters.
#pragma once

#include "foundation/data/league.h"

namespace brawlora {

namespace PvpRewards {

inline constexpr int kPvpCoinCap = 200, kPvpCoinCapVip = 500;
inline constexpr int kCoinCap = 500000, kCoinCapVip = 800000;

/// With the VIP PvP pack or without.
int PvpCoinCapToday();
int CoinCapToday();
/// PvP coins, as far as today's cap leaves room. Returns what was granted.
int GrantPvpCoins(int amount);

/// What a won match paid.
struct MatchPay {
  int pvpCoins = 0;
  int coins = 0;
  int points = 0;
};

/// Pays a won match of the league: its PvP coins, doubled with the VIP pack, up to today's cap; its coins whole while
/// today's coins are still below their cap; its points. Logs both currencies.
MatchPay PayWin(const GiftMatch& gift);

}  // namespace PvpRewards
}  // namespace brawlora
