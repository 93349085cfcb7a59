// The records that the PvP screens and the battle share: a league's rules, the player's figures in it, and the match
// that is being set up or played.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/data/enums.h"

namespace brawlora {

struct ConditionLeague {
  ConditionType conditionType{};
  /// A whole number or a rank's name, by type.
  std::string value;
  /// The second rank of `HaveHeroByRankOrRank`.
  std::string value2;
};

/// What a won match pays, before the daily caps.
struct GiftMatch {
  int giftPvpCoins = 0;
  int giftCoins = 0;
  int PvpPoint = 0;
};

/// The range of the factor that turns the player's battle power into that of one type of opponent.
struct BpOppnent {
  TypeOppnent type{};
  float minValue = 0;
  float maxValue = 0;
};

struct League {
  LuagueType luagueType{};
  std::array<int, 2> minMaxFakeUserOnline{};
  /// All must hold for the league to open.
  std::vector<ConditionLeague> condition;
  std::vector<RankID> rankCanPlay;
  int pointNeedToNextLuague = 0;
  GiftMatch giftMatch;
  std::vector<BpOppnent> lstBgOppnentData;
  /// What each win in the league pays when the season closes.
  int baseCoinGift = 0;
  float baseCoinPvpGift = 0;

  bool Admits(RankID rank) const;
};

struct LeagueData {
  LuagueType luagueType{};
  int matchPlayed = 0;
  int matchWin = 0;
  int winRate = 0;
  int playerOnline = 0;

  /// Wins for each match, in whole numbers; 0 before the first match.
  int GetWinRate() const { return matchPlayed == 0 ? 0 : matchWin / matchPlayed; }
  /// From `least` up to but never `most`.
  static int RandomPlayerOnline(int least, int most);
};

/// A field keeps its value until a later match overwrites it.
struct LeagueMatch {
  LuagueType luagueType{};
  int BPPlayer = 0;
  GiftMatch giftMatch;
  int matchWinInLeague = 0;
  int matchPlayedInLeague = 0;

  int BpBot = 0;
  std::string NameBot;
  int IdAvtBot = 0;
  int IdNationalBot = 0;
  HeroID IdBot = 0;
  /// A whole number, which may lie outside the hero's own range of levels.
  float LevelBot = 0;
  int WinRate = 0;
  TypeOppnent typeOppnent{};
  bool IsComVip = false;

  /// Draws a win rate that suits an opponent of `typeOppnent`. Both rates are percentages.
  int GetWinRateBot(int winRatePlayer) const;
};

}  // namespace brawlora
