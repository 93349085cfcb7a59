/*
 * Checks the shipped JSON tables for consistency and for what the tutorial, the shops and the
 * story missions expect of them. Two tests load the tables as they ship and compare rows across
 * them; the last damages one field at a time in an overlay folder and expects an error that names
 * the file and the field. Rows are reached by position, so the tests first prove that ids and
 * positions agree.
 */
#include "foundation/data/tables.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/core/error.h"
#include "engine/engine.h"
#include "engine/services/resources.h"
#include "foundation/localization/key.h"
#include "foundation/player/variable_system.h"
#include "tests/support/temp_folder.h"

namespace brawlora {
namespace {

TEST(Tables, TheHeroesSuitTheTutorialsAndTheShops) {
  Engine engine;
  const ListCharacterData& list = Tables::Heroes();
  const std::vector<CharacterData>& heroes = list.listCharacterData;
  ASSERT_EQ(heroes.size(), 117u);
  EXPECT_GE(list.lstCharDataHuman.size(), 26u);

  // Hero ids are used as indexes into this list, here and in the story missions, so they must run
  // from 0 to 116 without a gap. ASSERT stops at the first mismatch, because later checks would
  // read the wrong hero.
  for (HeroID id = 0; id < std::ssize(heroes); ++id) ASSERT_EQ(heroes[id].id, id);
  // The tutorial fights with the first hero, unraised, and fires an ultimate at once; then it buys the eighth.
  EXPECT_TRUE(heroes[0].isUnlock);
  EXPECT_EQ(heroes[0].level, 0);
  EXPECT_LE(heroes[0].damage, 30);
  EXPECT_GE(heroes[0].ki, 110);
  EXPECT_GE(heroes[0].maxKi, 110);
  EXPECT_FALSE(heroes[7].isUnlock);
  EXPECT_EQ(heroes[7].typeUnlock, TypeUnlock::Coin);
  // Coins has not been changed in this run, so the price is held against the starting amount.
  EXPECT_LE(heroes[7].coinUnlock, VariableSystem::Coins.Get());
  EXPECT_EQ(list.lstInforActiveSkill.size(), 5u);
  EXPECT_EQ(list.lstInforPassviceSkill.size(), 4u);
  // Only the heroes that have a Characters value, which come first in the list, are held to four
  // state rates. Taking that span requires the list to be at least as long as the enum.
  for (const CharacterData& hero : std::span(heroes).first(kEnumCount<Characters>)) {
    EXPECT_EQ(hero.lstTimeRateStates.size(), 4u) << hero.id;
  }
  EXPECT_EQ(Tables::Ingame().dataBreakThrough.size(), 11u);
  EXPECT_EQ(Tables::Enemies().listEnemys.size(), 163u);
  for (const HeroID id : {55, 56, 57, 58, 59, 64, 65}) EXPECT_EQ(heroes[id].typeUnlock, TypeUnlock::CoinPvp) << id;

  // A flash-sale hero leads to a screen of the review presentation.
  for (const TypeUnlock kind : kEnum<TypeUnlock>.values) {
    // Each unlock kind must be used by at least one hero, except FlashSale, which must be used by
    // none.
    const bool used = std::ranges::count(heroes, kind, &CharacterData::typeUnlock) > 0;
    EXPECT_EQ(used, kind != TypeUnlock::FlashSale) << NameOf(kind);
  }
  for (const DataPriceSoulRank& row : Tables::Ingame().dataPriceSoulRanks) {
    // A rank with a price needs exactly one entry in inforRank, so a missing one and a duplicate
    // both fail.
    EXPECT_EQ(std::ranges::count(CharacterInfor::Instance()->inforRank, row.rankID, &InforByRank::rank), 1)
        << NameOf(row.rankID);
  }
}

TEST(Tables, TheStoryGrowsHarderAndItsMissionsCanBeMet) {
  Engine engine;
  const std::vector<LevelData>& levels = Tables::Levels().lstLevelStory;
  const std::vector<DataLevelStar>& stars = DataStarStoryMode::Instance()->arrDataLevel;
  ASSERT_EQ(levels.size(), 506u);
  ASSERT_EQ(stars.size(), 506u);
  for (int row = 0; row < 506; ++row) {
    // Levels count from 1 and rows from 0: level 1 is in row 0 and level 506 in row 505.
    ASSERT_EQ(levels[row].idLevel, row + 1);
    ASSERT_EQ(stars[row].level, row + 1);
    ASSERT_EQ(stars[row].mission1.typeMission, TypeMissionStar::WinLevel);
  }
  ASSERT_EQ(Tables::Chapters().size(), 19u);
  for (const SagaInfor& chapter : Tables::Chapters()) {
    // Starts at the second level of the chapter, because each level is compared with the one
    // before it. In a chapter from 11 to 20 the first pair is 12 and 11, in rows 11 and 10. Health
    // and coins may therefore drop where a new chapter begins.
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
    // Two skill missions on one level must ask for different skills; idSkill is compared only when
    // both are of a skill type.
    EXPECT_FALSE(bothOnSkills && row.mission2.idSkill == row.mission3.idSkill) << row.level;
    for (const MisionData* mission : row.Missions()) {
      kinds.insert(mission->typeMission);
      const auto hasTag = [&](const CharacterData& hero) { return forCoins(hero) && hero.HasTag(mission->tag); };
      // Each check reads as "another type, or the condition holds", so it binds only its own kind
      // of mission. The short circuit also means that heroId is used as an index only for
      // CharType. A tag mission needs at least one hero sold for coins who carries the tag.
      EXPECT_TRUE(mission->typeMission != TypeMissionStar::CharType || forCoins(heroes[mission->heroId])) << row.level;
      EXPECT_TRUE(mission->typeMission != TypeMissionStar::TagType || std::ranges::any_of(heroes, hasTag)) << row.level;
    }
  }
  EXPECT_EQ(kinds.size(), kEnumCount<TypeMissionStar> - 2);  // All but the two that never complete.

  std::set<Key> descriptions;
  for (const DataEnemy& enemy : DataStarStoryMode::Instance()->dataEnemies) descriptions.insert(enemy.keyInfor);
  // Counting distinct keys catches a table in which many enemies have come to share one
  // description.
  EXPECT_GT(descriptions.size(), 100u);
}

TEST(Tables, ABadRowIsAnErrorThatNamesItsFileAndField) {
  // Each changes the first match in a shipped file.
  const struct {
    // The field expected in the message is not always the one the pattern touches: turning DpsType
    // into TimeType must be reported as timeToWin, which the new type needs. The values 163 and
    // 117 equal the sizes of the enemy and hero tables, so they are the first indexes out of
    // range.
    std::string file, pattern, replacement, field;
  } cases[] = {
      {"tables/story.json", R"("enemy": \d+)", R"("enemy": 163)", "enemy"},
      {"tables/story.json", R"("heroId": \d+)", R"("heroId": 117)", "heroId"},
      {"tables/story.json", R"("tag": ")", R"("tag": "No)", "tag"},
      {"tables/story.json", R"("skill": ")", R"("skill": "No)", "skill"},
      {"tables/story.json", R"("type": "DpsType")", R"("type": "TimeType")", "timeToWin"},
      {"tables/story.json", R"("type": "FirstAttackType")", R"("type": "FirstAttackType", "dps": 5)", "dps"},
      {"tables/story.json", R"("levelMin": 11)", R"("levelMin": 12)", "levelMin"},
      {"tables/story.json", R"("damesSkill": \d+)", R"("damesSkill": "5-7")", "damesSkill"},
      {"tables/enemies.json", R"("Des)", R"("NoDes)", "keyInfor"},
      {"tables/heroes.json", R"("id": 5,)", R"("id": 6,)", "id"},
      {"tables/heroes.json", R"("isUnlock")", R"("isUnlok")", "isUnlok"},
      {"tables/heroes.json", R"("skillId": ")", R"("skillId": "No)", "skillId"},
      {"tables/heroes.json", R"(brw_rankl_char)", R"(brw_coin1)", "iapPrice"},
      {"tables/heroes.json", R"("typeUnlock": "Coin")", R"("typeUnlock": "Coin", "iapPrice": "brw_god")", "iapPrice"},
      {"tables/skills.json", R"("timeRate")", R"("timeRates")", "timeRates"},
      {"tables/breakthrough.json", R"("rankID": "E1")", R"("rankID": "E")", "rankID"},
      {"tables/roster.json", R"("rank": "E")", R"("rank": "B2")", "rank"},
      {"tables/roster.json", R"("apeSkin": \d+)", R"("apeSkin": 7)", "apeSkin"},
  };
  for (const auto& c : cases) {
    // Each case has an engine and a folder of its own, so the damage from one does not carry over
    // into the next.
    Engine engine;
    const std::string text = Resources::Read(c.file);
    const std::string changed =
        std::regex_replace(text, std::regex(c.pattern), c.replacement, std::regex_constants::format_first_only);
    // If a table changes so that a pattern no longer matches, the text stays the same and the case
    // would prove nothing, so it stops here.
    ASSERT_NE(changed, text) << c.pattern;
    const TempFolder folder;
    folder.Write(c.file, changed);
    // Comes after the shipped text is read and before the first Tables call, so that loading meets
    // the damaged copy.
    Resources::Overlay(folder.Path());
    try {
      Tables::Heroes();
      Tables::Levels();
      // Reached only when both loads succeed. ADD_FAILURE records that and lets the remaining
      // cases run.
      ADD_FAILURE() << c.replacement << " was accepted";
    } catch (const InputError& error) {
      const std::string message = error.what();
      EXPECT_TRUE(message.find(c.file) != message.npos && message.find(c.field) != message.npos) << message;
    }
  }
}

}  // namespace
}  // namespace brawlora
