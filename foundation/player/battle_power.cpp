// How strong the player's heroes are.
#include "foundation/data/tables.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"

namespace brawlora {
namespace {

// One point of attack weighs as much as about 17 points of health. A hero with 100 health and 10
// attack has 300 + 500 = 800 before the ratio of its rank.
constexpr double kPowerPerHealth = 3;
constexpr double kPowerPerAttack = 50;

}  // namespace

int VariableSystem::SetValueRank(RankID rank) {
  using enum RankID;
  // The place in this list is the index into `lstRatioBP`, so both must keep the same order: E
  // gives 0, D gives 2. A rank that is not listed gets E's index.
  constexpr std::array kWeakestFirst{E,  E1, D,   D1, C, C1, B,   B1,  A,    A1, S,
                                     S1, SS, SS1, U,  L, SL, SL1, SSL, SSL1, BE, BE1};
  const auto place = std::ranges::find(kWeakestFirst, rank);
  // The "++" ranks have no multiplier of their own, and the highest ranks share the last.
  if (place == kWeakestFirst.end()) return 0;
  return static_cast<int>(std::min(place - kWeakestFirst.begin(), std::ssize(lstRatioBP) - 1));
}

int VariableSystem::BaseBattlePower(const CharacterData& hero) {
  const double ratio = lstRatioBP[SetValueRank(hero.rank)];
  return TruncateToInt((kPowerPerHealth * hero.Health() + kPowerPerAttack * hero.Attack()) * ratio);
}

// The result is cut to a whole number twice, in the base and after the factor: a base of 801 with
// a factor of 1.5 gives 1201. Below step 1 the breakthrough table is not asked.
int VariableSystem::BattlePower(const CharacterData& hero) {
  const int power = BaseBattlePower(hero);
  if (hero.indexBreakthrough < 1) return power;
  return TruncateToInt(static_cast<float>(power) * Tables::Ingame().BreakThroughAt(hero.indexBreakthrough).factorBP);
}

// Counts the breakthrough factor. Only a strictly higher power replaces the best so far, so the
// earlier row wins a tie.
void VariableSystem::GetStrongestHeroBP() {
  int best = 0;
  for (const CharacterData& hero : DataCache::arrCharData) {
    if (!hero.isUnlock || BattlePower(hero) <= best) continue;
    best = BattlePower(hero);
    IdHeroStrongestAll = hero.id;
    RankHeroStrongest = hero.rank;
    NameHeroStrongest = hero.name;
  }
  StrongestHeroBP = best;
}

// Compares base power, without the breakthrough factor, among unlocked heroes that the league
// admits. Returns 0 when none qualifies, which is also a valid hero id.
HeroID VariableSystem::GetStrongestHeroBP(const League& league) {
  HeroID strongest = 0;
  int best = 0;
  for (const CharacterData& hero : DataCache::arrCharData) {
    if (!hero.isUnlock || !league.Admits(hero.rank) || BaseBattlePower(hero) <= best) continue;
    best = BaseBattlePower(hero);
    strongest = hero.id;
    IdHeroStrongest = strongest;
  }
  return strongest;
}

void VariableSystem::GetCountHeroesUnlocked() {
  CountHeroUnlocked = static_cast<int>(std::ranges::count(DataCache::arrCharData, true, &CharacterData::isUnlock));
}

}  // namespace brawlora
