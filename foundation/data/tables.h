// The shipped tables of heroes, enemies and the story, without the player's progress (for that see `DataCache`). Each
// is read from resources/tables/ on first use and kept for the run; a bad row throws an `InputError` that names it.
// The files are written by tools/tables/make_tables.py.
#pragma once

#include <vector>

#include "foundation/data/character_data.h"
#include "foundation/data/data_ingame.h"
#include "foundation/data/story_data.h"

namespace brawlora::Tables {

const ListCharacterData& Heroes();
const ListEnemyData& Enemies();
const ListLevelData& Levels();
/// In order, and together covering every level.
const std::vector<SagaInfor>& Chapters();
const DataIngame& Ingame();

}  // namespace brawlora::Tables
