#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "tests/battle/match_fixture.h"

namespace brawlora {
namespace {

using enum TypeMissionStar;

TEST_F(MatchTest, EachKindOfMissionReadsTheMatchRecord) {
  Begin("story hero=0");
  Play("tap teleport\nwait 0.6\ntap melee");
  GameManager& match = Match();
  Hero().Hp = Hero().MaxHp / 2;
  Enemy().MaxHp = 1000;
  match.timeDuration = match.timePlaying = 20;
  match.hitComboHightest = 7;
  match.idFirstAtk = GameManager::kHeroStruckFirst;
  match.isWinMatchUsingSpecial = true;

  enum Needs { kNever, kAWin, kNothing };
  const TagList own = Hero().characterData.lstTagLists.front();
  const std::vector<std::pair<MisionData, Needs>> rows{
      {{WinLevel}, kAWin},
      {{Win70PercentHP}, kNever},
      {{Make10Hit}, kNever},
      {{.typeMission = CharType, .heroId = 0}, kAWin},
      {{.typeMission = CharType, .heroId = 1}, kNever},
      {{.typeMission = TagType, .tag = own}, kAWin},
      {{.typeMission = TagType, .tag = own + 1}, kNever},
      {{.typeMission = TypeMissionStar::TimeType, .timeToWin = 20}, kAWin},
      {{.typeMission = TypeMissionStar::TimeType, .timeToWin = 19}, kNever},
      {{.typeMission = SkillType1, .idSkill = ToIndex(SkillType::Melee)}, kAWin},
      {{.typeMission = SkillType1, .idSkill = ToIndex(SkillType::Tele)}, kNever},
      {{.typeMission = SkillType2, .idSkill = ToIndex(SkillType::Skill1)}, kAWin},
      {{.typeMission = SkillType2, .idSkill = ToIndex(SkillType::Tele)}, kNever},
      {{.typeMission = SkillType2, .idSkill = 5}, kNever},
      {{.typeMission = HPType1, .percentHP = 0.5f}, kAWin},
      {{.typeMission = HPType1, .percentHP = 0.6f}, kNever},
      {{.typeMission = HPType2, .percentHP = 0.6f}, kAWin},
      {{.typeMission = HPType2, .percentHP = 0.5f}, kNever},
      {{.typeMission = HitComboType, .hitCombo = 7}, kNothing},
      {{.typeMission = HitComboType, .hitCombo = 8}, kNever},
      {{.typeMission = DpsType, .dps = 50}, kNothing},
      {{.typeMission = DpsType, .dps = 51}, kNever},
      {{SpecialSkillType}, kAWin},
      {{FirstAttackType}, kNothing},
  };
  for (const bool won : {true, false}) {
    match.isWinMatched = won;
    for (const auto& [mission, needs] : rows) {
      EXPECT_EQ(match.CheckCompletedMission(mission), needs == kNothing || (needs == kAWin && won))
          << NameOf(mission.typeMission) << (won ? " won" : " lost");
    }
  }
}

TEST_F(MatchTest, OnlyStarsBeyondTheLevelsBestAreAddedAndARematchStartsWithNone) {
  Begin("story level=3");
  DataLevelStar& level = *Match().dataLevelStory;
  level = {3, {WinLevel}, {FirstAttackType}, {.typeMission = HPType1, .percentHP = 1}};
  Hero().Hp -= 1;
  Finish(Enemy());
  Play("expect keyStarOnLevel2 == 2\nexpect keyStarCollect == 2");

  const auto rematch = [&] {
    Scene::Load("GamePlay");
    Play("until melee");
    EXPECT_FALSE(level.mission1.IsCompleted || level.mission2.IsCompleted);
  };
  rematch();
  Enemy().TakeDamage({.damage = 1});
  Match().OnLose();
  EXPECT_TRUE(level.mission2.IsCompleted);
  Play("expect keyStarOnLevel2 == 2\nexpect keyStarCollect == 2");

  rematch();
  Finish(Enemy());
  Play("expect keyStarOnLevel2 == 3\nexpect keyStarCollect == 3");
}

}  // namespace
}  // namespace brawlora
