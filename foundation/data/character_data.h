// A hero: the numbers of its table row together with the player's progress on it, and the skill rows that all
// fighters share.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/data/enums.h"

namespace brawlora {

/// How long a fighter stays in one state.
struct InforRateCharacter {
  int id = 0;
  std::string name;
  float timeRate = 0;
};

/// Row n describes `TypeActiveSkill` n. Times are seconds.
struct InforActiveSkill {
  int id = 0;
  std::string name;
  float damage = 0;
  float kiUsing = 0;
  float timecChargeRate = 0;
  float timeSkillRate = 0;
  float timeCooldown = 0;
  int indexPrefabsSkill = 0;
  int indexPrefabsHit = 0;
};

/// Row n describes `TypePassiveSkill` n.
struct InforPassiveSkill {
  int Id = 0;
  std::string Name;
  float valuePassive = 0;
  float TimeRemaining = 0;
  float TimeCooldown = 0;
  float ValueCondition = 0;
};

struct CharacterData {
  /// The hero levels at which the blast, the beam, the ultimate and the teleport each gain a level.
  static constexpr std::array lstLvUnlock1{5, 15, 25, 35, 50};
  static constexpr std::array lstLvUnlock2{5, 20, 40, 60, 80, 100, 120, 150, 180};
  static constexpr std::array lstLvUnlock3{5, 25, 50, 75, 100, 125, 175, 200};
  static constexpr std::array lstLvUnlock4{5, 14, 30, 45, 65, 90, 130, 160, 200};

  HeroID id = 0;
  std::string name;
  RankID rank = RankID::E;
  std::vector<TagList> lstTagLists;
  SkillSpecialID skillId = SkillSpecialID::Ravolt;
  /// Transformation, hit stun, falling and standing up, in that order.
  std::vector<InforRateCharacter> lstTimeRateStates;

  // At level 0. `ki` is the size of the Ki bar there, and `maxKi` the most that it can grow to.
  float hp = 100;
  float maxHp = 100;
  float ki = 150;
  float maxKi = 200;
  float damage = 100;
  float moveSpeed = 12;
  float maxSpeed = 12;
  float regenKiSpeed = 6;
  float blockDameLimit = 10;

  // What each level adds.
  int factorIncHealth = 1000;
  int factorIncDame = 20;
  int factorIncKI = 10;
  int levelMax = 50;

  TypeUnlock typeUnlock = TypeUnlock::Coin;
  IAP_Product iapPrice = IAP_Product::brw_coin1;
  /// In coins, PvP coins, souls or stars, as `typeUnlock` says.
  int coinUnlock = 1000;
  /// Coins for one level.
  int coinUpgrade = 1000;

  // The player's progress: all that `DataCache::SaveDataChar` stores.
  bool isUnlock = false;
  int level = 0;
  /// As stored, so it may lie outside the table: look its row up with `DataIngame::BreakThroughAt`.
  int indexBreakthrough = 0;

  // The four skill slots, which `DeriveSkillSlots` works out.
  int levelSkill1 = 1, levelPower1 = 1, levelPower2 = 1, levelTele = 1;
  int maxLvSkill1 = 0, maxLvPower1 = 0, maxLvPower2 = 0, maxLvTele = 0;
  float kiUsingSkill1 = 15, kiUsingPower1 = 100, kiUsingPower2 = 150, kiUsingTele = 25;
  float timeCdSkill1 = 0, timeCdPower1 = 6, timeCdPower2 = 10, timeCdTele = 3;

  /// Sets the slots' levels, caps, Ki costs and cooldowns from `level` and `levelMax`.
  void DeriveSkillSlots();

  /// At the hero's present level.
  float Health() const { return maxHp + static_cast<float>(level * factorIncHealth); }
  float Attack() const { return damage + static_cast<float>(level * factorIncDame); }
  bool HasTag(TagList tag) const;
};

struct ListCharacterData {
  std::vector<InforActiveSkill> lstInforActiveSkill;
  /// A hero's id is its row. The first rows also serve as the records of the fighter kinds.
  std::vector<CharacterData> listCharacterData;
  std::vector<InforPassiveSkill> lstInforPassviceSkill;
  /// The heroes of the review presentation.
  std::vector<CharacterData> lstCharDataHuman;
};

struct HeroInrank {
  HeroID ID = 0;
  std::string name;
};

struct InforByRank {
  RankID rank = RankID::E;
  std::vector<HeroInrank> heroInRank;
};

/// The heroes of each rank that has any, from which PvP draws its opponents.
struct CharacterInfor {
  CharacterInfor();
  /// Never null.
  static const CharacterInfor* Instance();

  std::vector<InforByRank> inforRank;
};

}  // namespace brawlora
