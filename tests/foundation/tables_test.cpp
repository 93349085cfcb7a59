#include "foundation/data/tables.h"

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/services/resources.h"
#include "foundation/localization/key.h"
#include "tests/support/temp_folder.h"

namespace brawlora {
namespace {

TEST(Tables, TheHeroesSuitTheTutorialsAndTheShops) {
  Engine engine;
  const ListCharacterData& list = Tables::Heroes();
  const std::vector<CharacterData>& heroes = list.listCharacterData;
  ASSERT_EQ(heroes.size(), 117u);
  EXPECT_GE(list.lstCharDataHuman.size(), 26u);

  EXPECT_TRUE(heroes[0].isUnlock);
  EXPECT_LE(heroes[0].damage, 30);
  EXPECT_GE(heroes[0].ki, 110);
  EXPECT_FALSE(heroes[7].isUnlock);
  EXPECT_EQ(heroes[7].typeUnlock, TypeUnlock::Coin);
  EXPECT_LE(heroes[7].coinUnlock, 50);
  for (const HeroID id : {55, 56, 57, 58, 59, 64, 65}) EXPECT_EQ(heroes[id].typeUnlock, TypeUnlock::CoinPvp) << id;

  // A flash-sale hero leads to a screen of the review presentation.
  for (const TypeUnlock kind : kEnum<TypeUnlock>.values) {
    const bool used = std::ranges::count(heroes, kind, &CharacterData::typeUnlock) > 0;
    EXPECT_EQ(used, kind != TypeUnlock::FlashSale) << NameOf(kind);
  }
  for (const DataPriceSoulRank& row : Tables::Ingame().dataPriceSoulRanks) {
    EXPECT_EQ(std::ranges::count(CharacterInfor::Instance()->inforRank, row.rankID, &InforByRank::rank), 1)
        << NameOf(row.rankID);
  }
}

TEST(Tables, TheStoryGrowsHarderAndItsMissionsCanBeMet) {
  Engine engine;
  const std::vector<LevelData>& levels = Tables::Levels().lstLevelStory;
  ASSERT_EQ(Tables::Chapters().size(), 19u);
  for (const SagaInfor& chapter : Tables::Chapters()) {
    for (int level = chapter.levelMin + 1; level <= chapter.levelMax; ++level) {
      EXPECT_GE(levels[level - 1].hpMax, levels[level - 2].hpMax) << level;
      EXPECT_GE(levels[level - 1].coinAdd, levels[level - 2].coinAdd) << level;
    }
  }

  const std::vector<CharacterData>& heroes = Tables::Heroes().listCharacterData;
  const auto forCoins = [](const CharacterData& hero) { return hero.typeUnlock == TypeUnlock::Coin; };
  std::set<TypeMissionStar> kinds;
  for (const DataLevelStar& row : DataStarStoryMode::Instance()->arrDataLevel) {
    const bool bothOnSkills = row.mission2.CheckIsSkillType() && row.mission3.CheckIsSkillType();
    EXPECT_FALSE(bothOnSkills && row.mission2.idSkill == row.mission3.idSkill) << row.level;
    for (const MisionData* mission : row.Missions()) {
      kinds.insert(mission->typeMission);
      const auto hasTag = [&](const CharacterData& hero) { return forCoins(hero) && hero.HasTag(mission->tag); };
      EXPECT_TRUE(mission->typeMission != TypeMissionStar::CharType || forCoins(heroes[mission->heroId])) << row.level;
      EXPECT_TRUE(mission->typeMission != TypeMissionStar::TagType || std::ranges::any_of(heroes, hasTag)) << row.level;
    }
  }
  EXPECT_EQ(kinds.size(), kEnumCount<TypeMissionStar> - 2);  // All but the two that never complete.

  std::set<Key> descriptions;
  for (const DataEnemy& enemy : DataStarStoryMode::Instance()->dataEnemies) descriptions.insert(enemy.keyInfor);
  EXPECT_GT(descriptions.size(), 100u);
}

TEST(Tables, ARowThatPointsAtNothingIsAnErrorThatNamesIt) {
  const struct {
    std::string file, good, bad, field;
  } cases[] = {
      {"tables/story.json", "\"enemy\": ", "\"enemy\": 163, \"was\": ", "enemy"},
      {"tables/story.json", "\"heroId\": ", "\"heroId\": 117, \"was\": ", "heroId"},
      {"tables/story.json", "\"tag\": \"", "\"tag\": \"No", "tag"},
      {"tables/story.json", "\"levelMin\": 11", "\"levelMin\": 12", "levelMin"},
      {"tables/enemies.json", "\"Des", "\"NoDes", "keyInfor"},
      {"tables/heroes.json", "\"id\": 5,", "\"id\": 6,", "id"},
      {"tables/heroes.json", "brw_rankl_char", "brw_coin1", "iapPrice"},
      {"tables/roster.json", "\"rank\": \"E\"", "\"rank\": \"B2\"", "rank"},
  };
  for (const auto& c : cases) {
    Engine engine;
    std::string text = Resources::Read(c.file);
    const TempFolder folder;
    folder.Write(c.file, text.replace(text.find(c.good), c.good.size(), c.bad));
    Resources::Overlay(folder.Path());
    try {
      Tables::Heroes();
      Tables::Levels();
      ADD_FAILURE() << c.bad << " was accepted";
    } catch (const InputError& error) {
      const std::string message = error.what();
      EXPECT_TRUE(message.find(c.file) != message.npos && message.find(c.field) != message.npos) << message;
    }
  }
}

}  // namespace
}  // namespace brawlora
