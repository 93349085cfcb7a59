// What the hero screen works out about a hero: how its rank is shown, the stats and battle power at its level, and the
// price of its next level. Nothing here touches a screen, so the rules can be checked on their own.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "foundation/data/character_data.h"

namespace brawlora::heroes {

/// How one rank reads on the hero screen.
struct RankLook {
  /// The entry of `VariableSystem::lstRatioBP`, before it is clamped to the table.
  int ratioIndex = 0;
  /// What the skills' damage grows by, in percent of attack per step.
  int damageStep = 0;
  /// The row of `kRankColours`.
  int colourEntry = 0;
  /// The words after the rank, such as "( Special )"; empty for the common ranks.
  const char* label = "";
};

const RankLook& LookOf(RankID rank);
/// Rank colours, from the common ranks up to the highest.
Color RankColour(RankID rank);
/// "S+" for S1, "SL++" for SL2; one hero shows a rank beyond its own.
std::string RankText(RankID rank, HeroID id);

struct HeroStats {
  double health = 0;
  double attack = 0;
  float ki = 0;
  /// As shown: a thousand per unit of the table's speed.
  float speed = 0;
};

HeroStats StatsOf(const CharacterData& hero);

/// The stats as every screen writes them, so that one hero reads the same on each.
struct StatTexts {
  std::string health, attack, ki, speed;
};
StatTexts TextsOf(const CharacterData& hero);
/// The battle power before the breakthrough factor, not yet truncated.
double BasePower(const CharacterData& hero);
/// The battle power shown: with the factor of the hero's last breakthrough step, truncated.
int ShownPower(const CharacterData& hero);
/// The coins for one level; the review presentation's PvP VIP pays half, rounded half to even.
int LevelUpPrice(const CharacterData& hero, bool halfPrice);
/// A hero at its level cap can only break through.
inline bool IsAtCap(const CharacterData& hero) { return hero.level >= hero.levelMax; }

}  // namespace brawlora::heroes
