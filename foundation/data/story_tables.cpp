// Loads the story's levels, chapters, missions and opponents.
#include "engine/core/service.h"
#include "foundation/data/table_files.h"
#include "foundation/data/tables.h"
#include "foundation/localization/key.h"

namespace brawlora {
namespace Tables {
namespace {

// Reads one mission row. Its `type` decides which single further field is read, and the check at
// the end refuses whatever else the row holds, so a `HitComboType` row may carry `hitCombo` but
// not `dps`. `heroCount` bounds the hero ids, which run from 0 to one less.
MisionData ReadMission(const TableRow& row, int heroCount) {
  using enum TypeMissionStar;
  MisionData mission{ReadEnum<TypeMissionStar>(row["type"])};
  // The one field that a kind reads, when it reads any.
  std::string_view detail;
  // Notes the name in `detail` while looking the field up, so that the closing check knows which
  // field this kind has used. `detail` is a view, so the name must outlive the call, as the
  // literals below do.
  const auto field = [&](std::string_view name) { return row[detail = name]; };
  switch (mission.typeMission) {
    case CharType:
      mission.heroId = field("heroId").Int(0, heroCount - 1);
      break;
    case TagType:
      mission.tag = ReadTag(field("tag"));
      break;
    case TimeType:
      mission.timeToWin = field("timeToWin").Float(1);
      break;
    case SkillType1:
    case SkillType2:
      mission.idSkill = ToIndex(ReadEnum<SkillType>(field("skill")));
      break;
    case HPType1:
    case HPType2:
      mission.percentHP = field("percentHP").Float(0, 1);
      break;
    case HitComboType:
      mission.hitCombo = field("hitCombo").Int(1);
      break;
    case DpsType:
      mission.dps = field("dps").Int(1);
      break;
    // The enum has these two kinds, but a table that uses one is refused as it loads.
    case Win70PercentHP:
    case Make10Hit:
      row["type"].Fail("is a mission that no fight can complete");
    case WinLevel:
    case SpecialSkillType:
    case FirstAttackType:
      break;
  }
  // `detail` is still empty for a kind that reads no field, so a `WinLevel` row with a stray
  // `hitCombo` fails here.
  OnlyFields(row, {"type", detail});
  return mission;
}

// The whole story, built in one go by the constructor. The accessors below hand out references and
// a pointer into this one object.
struct LoadedStory {
  LoadedStory() {
    const TableRow file = TableRow::Load("tables/story.json");
    OnlyFields(file, {"chapters", "levels"});
    ReadChapters(file["chapters"]);
    ReadLevels(file["levels"]);
    ReadEnemies();
    // The tags are looked up in the very list they come from, so with distinct names the place of
    // a row equals its tag.
    for (const TableRow& tag : Roster()["tags"].Rows()) stars.dataTagNames.push_back({ReadTag(tag), tag.Text()});
  }

  // Chapters must join without a gap or an overlap. `next` is the one start that a row may have:
  // after a chapter that ends at 20, `levelMin` must be 21. A chapter of a single level is
  // allowed.
  void ReadChapters(const TableRow& list) {
    int next = 1;
    for (const TableRow& row : list.Rows()) {
      OnlyFields(row, {"name", "levelMin", "levelMax"});
      chapters.push_back({row["name"].Text(), row["levelMin"].Int(next, next), row["levelMax"].Int(next)});
      next = chapters.back().levelMax + 1;
    }
    // The last chapter must end at 506, which leaves `next` at 507. An empty list leaves it at 1
    // and so fails as well.
    if (next != kStoryLevelCount + 1) list.Fail("must end with the last level");
  }

  // The ids are held to 1, 2, 3 and so on, and each row is appended to both lists in turn. That is
  // what puts level n at index n - 1 in `lstLevelStory` and in `arrDataLevel`.
  void ReadLevels(const TableRow& list) {
    const int heroCount = static_cast<int>(Roster()["heroes"].Rows().size());
    for (const TableRow& row : NumberedRows(list, kStoryLevelCount, "id", 1)) {
      OnlyFields(row, {"id", "enemy", "coinAdd", "damesSkill", "hpMax", "kiMax", "missions"});
      const int id = row["id"].Int();
      // `isUnlock` keeps its default of false, because these tables hold nothing of the player's
      // progress.
      levels.lstLevelStory.push_back({.idLevel = id,
                                      .enemy = row["enemy"].Int(0, kNoEnemy - 1),
                                      .coinAdd = row["coinAdd"].Int(1),
                                      .damesSkill = row["damesSkill"].Float(1),
                                      .hpMax = row["hpMax"].Float(1),
                                      .kiMax = row["kiMax"].Float(1)});
      // The first star of every level is for the win, so the file lists only the other two.
      const std::vector<TableRow> missions = row["missions"].Rows(2);
      stars.arrDataLevel.push_back(
          {id, {TypeMissionStar::WinLevel}, ReadMission(missions[0], heroCount), ReadMission(missions[1], heroCount)});
    }
  }

  // An opponent is put together from two files: the roster gives the name, `enemies.json` the key
  // of the text. Both lists must number their rows from 0 up to `kNoEnemy` - 1, which keeps
  // `identities[id]` in range. The fighting numbers of `EnemyData` stay at 0 here.
  void ReadEnemies() {
    std::vector<std::string_view> keyNames;
    for (const Key key : AllKeys()) keyNames.push_back(KeyName(key));

    const std::vector<TableRow> identities = NumberedRows(Roster()["enemies"], kNoEnemy);
    const TableRow file = TableRow::Load("tables/enemies.json");
    OnlyFields(file, {"enemies"});
    for (const TableRow& row : NumberedRows(file["enemies"], kNoEnemy)) {
      OnlyFields(row, {"id", "keyInfor"});
      const EnemyID id = row["id"].Int();
      const std::string name = identities[id]["name"].Text();
      enemies.listEnemys.push_back({id, name});
      stars.dataEnemies.push_back({id, name, row["keyInfor"].Enum<Key>(keyNames)});
    }
  }

  std::vector<SagaInfor> chapters;
  ListLevelData levels;
  ListEnemyData enemies;
  DataStarStoryMode stars;
};

}  // namespace

// Whichever of these or `DataStarStoryMode::Instance` is called first loads the whole story, not
// just its own part.
const ListEnemyData& Enemies() { return Service<LoadedStory>().enemies; }
const ListLevelData& Levels() { return Service<LoadedStory>().levels; }
const std::vector<SagaInfor>& Chapters() { return Service<LoadedStory>().chapters; }

}  // namespace Tables

// Unlike the accessors above, this gives write access to the shared object, which marking a
// mission as completed needs.
DataStarStoryMode* DataStarStoryMode::Instance() { return &Service<Tables::LoadedStory>().stars; }

// Works in place on the shared rows. `level` has to be a reference, as `Missions` returns pointers
// into it and a copy would take the cleared flags with it.
void DataStarStoryMode::ResetMissions() {
  for (DataLevelStar& level : arrDataLevel) {
    for (MisionData* mission : level.Missions()) mission->IsCompleted = false;
  }
}

}  // namespace brawlora
