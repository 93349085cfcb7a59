/*
 * Builds the hero and level tables by laying stored progress over the source rows, and writes
 * progress back. A save goes to the store first and then rebuilds the table from it, so the two
 * agree afterwards. `GetDataChar` notes the presentation it built for, and `StoreHero` writes
 * under the keys of that one, whichever is in force by then. The level table takes its length from
 * `VariableSystem::levelStoryLimit`, which must be set before.
 */
#include "foundation/player/data_cache.h"

#include "foundation/core/utils.h"
#include "foundation/data/tables.h"
#include "foundation/player/variable_system.h"

namespace brawlora {
namespace {

// Each pair holds the normal prefix and the review one. `KeyOf` picks by the presentation in
// force, `StoreHero` by the one that the table was built for.
constexpr PropertyKey kCharUnlock{DataCache::keyCharUnlock, DataCache::keyCharUnlockHuman};
constexpr PropertyKey kCharLevel{DataCache::keyCharLevel, DataCache::keyCharLevelHuman};
constexpr PropertyKey kCharIndex{DataCache::keyCharIndex, DataCache::keyCharIndexHuman};
constexpr std::string_view kLevelUnlock = DataCache::keyLevelUnlock;

std::string KeyOf(const PropertyKey& prefix, HeroID id) { return KeyData::Indexed(prefix.Current(), id); }

/// Unlock flags are stored as texts.
bool ReadFlag(const std::string& key, bool fallback) {
  return Utils::IsBool(Prefs().GetString(key, fallback ? "true" : "false"));
}

// Hero 0 is owned unless the store says otherwise; for the others the row's own flag is the
// fallback.
bool IsOwned(const CharacterData& row) { return ReadFlag(KeyOf(kCharUnlock, row.id), row.id == 0 || row.isUnlock); }

const std::vector<CharacterData>& HeroRows() {
  const ListCharacterData& list = DataCache::lstCharData ? *DataCache::lstCharData : Tables::Heroes();
  return IsForReview() ? list.lstCharDataHuman : list.listCharacterData;
}

const std::vector<LevelData>& LevelRows() {
  return (DataCache::lstLevelData ? *DataCache::lstLevelData : Tables::Levels()).lstLevelStory;
}

/// The presentation for which the hero table was last built.
bool& builtForReview = RunState(false);

// A configuration that arrives during a battle switches the presentation without rebuilding the table. Its rows must
// not be written over the other presentation's progress.
void StoreHero(const CharacterData& hero) {
  const auto keyOf = [&](const PropertyKey& prefix) { return KeyData::Indexed(prefix.For(builtForReview), hero.id); };
  Prefs().SetString(keyOf(kCharUnlock), hero.isUnlock ? "True" : "False");
  Prefs().SetInt(keyOf(kCharLevel), hero.level);
  Prefs().SetInt(keyOf(kCharIndex), hero.indexBreakthrough);
}

}  // namespace

void DataCache::GetDataChar() {
  const std::vector<CharacterData>& rows = HeroRows();
  builtForReview = IsForReview();
  // With an unchanged number of rows this moves nothing, which is what keeps references to rows
  // good across a save.
  arrCharData.resize(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    CharacterData& hero = arrCharData[i] = rows[i];
    hero.isUnlock = IsOwned(rows[i]);
    // A stored level of 120 with a `levelMax` of 100 reads as 100, and the next save of that hero
    // stores 100.
    hero.level = std::clamp(Prefs().GetInt(KeyOf(kCharLevel, hero.id), hero.level), 0, hero.levelMax);
    hero.indexBreakthrough = Prefs().GetInt(KeyOf(kCharIndex, hero.id), hero.indexBreakthrough);
    // Current health is not stored, so each rebuild sets it back to full.
    hero.hp = hero.maxHp;
    hero.DeriveSkillSlots();
  }
}

void DataCache::SaveDataChar() {
  // All rows must be stored before the rebuild, which overwrites them.
  for (const CharacterData& hero : arrCharData) StoreHero(hero);
  GetDataChar();
}

void DataCache::SaveDataChar(HeroID id) {
  // `at` throws for an id outside the table, before anything is stored.
  StoreHero(arrCharData.at(id));
  GetDataChar();
}

bool DataCache::IsHeroOwned(HeroID id) {
  const std::vector<CharacterData>& rows = HeroRows();
  // The id serves as the row index, so the source rows must be in the order of their ids, starting
  // at 0.
  return id >= 0 && id < std::ssize(rows) && IsOwned(rows[id]);
}

void DataCache::GetLevelData() {
  arrLevelData.resize(VariableSystem::levelStoryLimit);
  for (std::size_t i = 0; i < arrLevelData.size(); ++i) {
    // Throws when the source has fewer rows than `levelStoryLimit`.
    LevelData& level = arrLevelData[i] = LevelRows().at(i);
    level.isUnlock = ReadFlag(KeyData::Indexed(kLevelUnlock, level.idLevel), i == 0 || level.isUnlock);
  }
}

void DataCache::SaveLevelData(int idLevel) {
  // Writes only the store; the rebuild below brings the flag into the table.
  Prefs().SetString(KeyData::Indexed(kLevelUnlock, idLevel), "true");
  GetLevelData();
}

}  // namespace brawlora
