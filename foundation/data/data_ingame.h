// What a fight needs to know of a hero or an opponent beyond its numbers, and the breakthrough tables. Looks are not
// here: they come from the roster, by the same ids.
#pragma once

#include <vector>

#include "foundation/data/enums.h"

namespace brawlora {

struct HeroData {
  HeroID heroId = 0;
  Characters kind = Characters::Ardo;
  TypeColorKI typeColorKI = TypeColorKI::Blue;
  /// The icon set of the skill buttons.
  int idTypeBtnSkill = 0;
};

struct EnemyStory {
  EnemyID enemyId = 0;
  Characters kind = Characters::Ardo;
  TypeColorKI typeColorKI = TypeColorKI::Blue;
};

/// A hero on the opponent's side, so its id is a hero's.
struct EnemyVersus {
  EnemyID enemyId = 0;
  Characters kind = Characters::Ardo;
};

struct GorvanSkinData {
  HeroID heroId = 0;
  /// The row of the roster's apes that the hero turns into.
  int idSkinGorvan = 0;
  /// The colour of the hero's aura, as the value of a `TypeColorKI`.
  int idAura = 0;
};

/// What a breakthrough step makes of the special skill. Times are seconds.
struct BreakThroughData {
  int levelBreak = 0;
  int percentIncrease = 0;
  int timeDuring = 0;
  int timeCooldown = 0;
  int limitUse = 0;
  float factorBP = 0;
};

/// The souls with which heroes of a rank break through: `value` for each of at most `limitBreakThrough` steps.
struct DataPriceSoulRank {
  RankID rankID = RankID::E;
  SoulsID soulsID = SoulsID::Soul1;
  int value = 0;
  int limitBreakThrough = 0;
};

struct DataIngame {
  /// By `EnemyID`.
  std::vector<EnemyStory> EnemiesStory;
  /// These four by `HeroID`.
  std::vector<HeroData> heroesData;
  std::vector<HeroData> heroesDataReview;
  std::vector<EnemyVersus> enemiesVersus;
  std::vector<GorvanSkinData> gorvanSkinData;
  /// Step n is row n - 1.
  std::vector<BreakThroughData> dataBreakThrough;
  std::vector<DataPriceSoulRank> dataPriceSoulRanks;

  /// The row for a hero with so many steps: the first for none, the last for more than there are.
  const BreakThroughData& BreakThroughAt(int steps) const;
  /// Null for a rank that no hero has.
  const DataPriceSoulRank* SoulPriceOf(RankID rank) const;
};

}  // namespace brawlora
