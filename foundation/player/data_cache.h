// The hero table and the story table: the shipped rows joined with the player's stored progress. To change progress,
// change a row and save it:
//
//   DataCache::arrCharData[id].isUnlock = true;
//   DataCache::SaveDataChar(id);
//
// Every save rebuilds the table in place, which undoes changes that were not saved. A reference to a row stays good
// across a save, but not across a change of presentation.
#pragma once

#include <vector>

#include "engine/core/run_state.h"
#include "foundation/data/character_data.h"
#include "foundation/data/story_data.h"

namespace brawlora {

class DataCache {
 public:
  /// Followed by a hero id: its unlock flag ("True" or "False"), level and breakthrough steps, in each presentation.
  static constexpr char keyCharUnlock[] = "Char_Unlock_";
  static constexpr char keyCharUnlockHuman[] = "Char_Unlock_Human_";
  static constexpr char keyCharLevel[] = "Char_Level_";
  static constexpr char keyCharLevelHuman[] = "Char_Level_Human_";
  static constexpr char keyCharIndex[] = "Char_IndexBreakthrough_";
  static constexpr char keyCharIndexHuman[] = "Char_IndexBreakthrough_Human_";
  /// Followed by a level id: "true" once the level is open.
  static constexpr char keyLevelUnlock[] = "Level_Unlock_";

  /// The rows from which the tables are built. Null stands for the shipped ones.
  static inline const ListCharacterData*& lstCharData = RunState<const ListCharacterData*>();
  static inline const ListLevelData*& lstLevelData = RunState<const ListLevelData*>();

  /// By hero id. Empty until `GetDataChar` has run.
  static inline std::vector<CharacterData>& arrCharData = RunState<std::vector<CharacterData>>();
  /// Level n is row n - 1. Empty until `GetLevelData` has run after `VariableSystem::Init`.
  static inline std::vector<LevelData>& arrLevelData = RunState<std::vector<LevelData>>();

  /// Builds the hero table of the presentation in force.
  static void GetDataChar();
  /// A copy of one row.
  static CharacterData GetDataChar(HeroID id) { return arrCharData.at(id); }
  /// Stores the unlock flag, level and breakthrough steps of every hero, or of one.
  static void SaveDataChar();
  static void SaveDataChar(HeroID id);
  /// Asks the store, so it needs no table. False for an id that is no hero of the presentation in force.
  static bool IsHeroOwned(HeroID id);

  static void GetLevelData();
  /// Unlocks a level.
  static void SaveLevelData(int idLevel);
};

}  // namespace brawlora
