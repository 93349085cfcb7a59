// The story: its levels, chapters, opponents and star missions.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/data/enums.h"

namespace brawlora {

enum class Key;

inline constexpr int kStoryLevelCount = 506;

/// Level n is row n - 1.
struct LevelData {
  int idLevel = 0;
  bool isUnlock = false;
  EnemyID enemy = 0;
  /// The reward for the first win.
  int coinAdd = 100;
  /// The opponent's damage base.
  float damesSkill = 5;
  float hpMax = 100;
  /// The opponent starts with this much Ki, and can hold twice as much.
  float kiMax = 0;
};

struct ListLevelData {
  std::vector<LevelData> lstLevelStory;
};

/// A chapter. Both of its ends are level numbers and belong to it.
struct SagaInfor {
  std::string name;
  int levelMin = 0;
  int levelMax = 0;
};

/// A computer fighter's numbers. Each game mode sets them for its own fight.
struct EnemyData {
  EnemyID Id = 0;
  std::string Name;
  float hpMax = 0;
  float Hp = 0;
  float kiMax = 0;
  float Ki = 0;
  float RegenKiSpeed = 0;
  float MoveSpeed = 0;
  float blockDameLimit = 0;
};

struct ListEnemyData {
  std::vector<EnemyData> listEnemys;
};

/// One star mission. Only the field that its kind reads has a meaning.
struct MisionData {
  TypeMissionStar typeMission = TypeMissionStar::WinLevel;
  HeroID heroId = 0;
  TagList tag = 0;
  float timeToWin = 0;
  /// A `SkillType`.
  int idSkill = 0;
  /// From 0 to 1.
  float percentHP = 0;
  int hitCombo = 0;
  int dps = 0;
  /// Set by the battle, for the result screens.
  bool IsCompleted = false;

  bool CheckIsSkillType() const {
    return typeMission == TypeMissionStar::SkillType1 || typeMission == TypeMissionStar::SkillType2;
  }
  bool CheckIsHpType() const {
    return typeMission == TypeMissionStar::HPType1 || typeMission == TypeMissionStar::HPType2;
  }
};

struct DataLevelStar {
  int level = 0;
  MisionData mission1;
  MisionData mission2;
  MisionData mission3;

  std::array<MisionData*, 3> Missions() { return {&mission1, &mission2, &mission3}; }
  std::array<const MisionData*, 3> Missions() const { return {&mission1, &mission2, &mission3}; }
};

/// An opponent as the level popup presents it.
struct DataEnemy {
  EnemyID enemyId = 0;
  std::string name;
  Key keyInfor{};
};

struct DataTagName {
  TagList tag = 0;
  std::string name;
};

/// The missions of every level, with the names that their texts need.
struct DataStarStoryMode {
  /// Never null, in either scene.
  static DataStarStoryMode* Instance();

  /// Clears every `IsCompleted`. `VariableSystem::Init` does so on each return to the menu.
  void ResetMissions();

  /// Level n is row n - 1.
  std::vector<DataLevelStar> arrDataLevel;
  /// By `EnemyID`.
  std::vector<DataEnemy> dataEnemies;
  /// By `TagList`.
  std::vector<DataTagName> dataTagNames;
};

}  // namespace brawlora
