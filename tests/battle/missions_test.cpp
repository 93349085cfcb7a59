/*
 * Checks how missions are judged and how the stars they earn are saved. One test writes the match
 * record by hand and runs a table of missions against it, won and lost; another replays a level to
 * follow its best result and the collected total. The RealMissions tests play a fight to its end
 * instead, so the record comes from actual play. Missions are put into the level's data before the
 * fight ends, because the end is when they are scored.
 */
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "tests/battle/match_fixture.h"

namespace brawlora {
namespace {

using enum TypeMissionStar;

TEST_F(MatchTest, EachKindOfMissionReadsTheMatchRecord) {
  Begin("story hero=0");
  // Leaves a record in which the teleport was used, the melee strike came last and skill 1 was
  // never touched, which the skill rows below rely on.
  Play("tap teleport\nwait 0.6\ntap melee");
  GameManager& match = Match();
  // Half health is the border for both health missions: HPType1 passes at 0.5 and fails at 0.6,
  // while HPType2 needs less than its share, so it passes at 0.6 and fails at 0.5.
  Hero().Hp = Hero().MaxHp / 2;
  // Together with the 20 s below this gives the rate the damage rows test, 1000 / 20 = 50, so 50
  // passes and 51 fails.
  Enemy().MaxHp = 1000;
  match.timeDuration = match.timePlaying = 20;
  match.hitComboHightest = 7;
  match.idFirstAtk = GameManager::kHeroStruckFirst;
  match.isWinMatchUsingSpecial = true;

  // Says what a mission still depends on once the record fits: kNothing passes on a loss too,
  // kAWin just on a win, and kNever fails either way.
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
  // The same record is judged twice with nothing but the result changed, so a row that differs
  // between the passes depends on winning.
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
  // A reference into the match's level data, so the assignment below replaces the missions that
  // this fight is scored by, and later reads see the completion flags of the rematches.
  DataLevelStar& level = *Match().dataLevelStory;
  level = {3, {WinLevel}, {FirstAttackType}, {.typeMission = HPType1, .percentHP = 1}};
  // Taken off directly and not by a blow, which keeps the third mission from passing while leaving
  // the first attack to the hero. Winning and striking first then earn two stars.
  Hero().Hp -= 1;
  Finish(Enemy());
  // The key counts levels from 0, so level 3 is stored under 2.
  Play("expect keyStarOnLevel2 == 2\nexpect keyStarCollect == 2");

  // Loading the scene again starts the same level over, and the flags of the last fight must be
  // cleared by then, or old completions would count for the new one.
  const auto rematch = [&] {
    Scene::Load("GamePlay");
    Play("until melee");
    EXPECT_FALSE(level.mission1.IsCompleted || level.mission2.IsCompleted);
  };
  rematch();
  // One point of damage gives the hero the first attack, so the lost match still completes the
  // second mission. That is one star against a best of two, so neither saved number moves.
  Enemy().TakeDamage({.damage = 1});
  Match().OnLose();
  EXPECT_TRUE(level.mission2.IsCompleted);
  Play("expect keyStarOnLevel2 == 2\nexpect keyStarCollect == 2");

  rematch();
  // This time the hero is unhurt and all three missions pass. The level's best goes from 2 to 3,
  // and just the one new star is added to the total.
  Finish(Enemy());
  Play("expect keyStarOnLevel2 == 3\nexpect keyStarCollect == 3");
}

class RealMissions : public MatchTest {
 protected:
  /// Walks at the enemy and punches, and nothing else, until the fight is over.
  void PunchUntilTheEnd() {
    // At 0.25 s a punch this gives up after 150 s, so a fight that never ends fails the check
    // below and does not hang.
    constexpr int kMostPunches = 600;
    for (int punch = 0; punch < kMostPunches && !Match().isEndMatch; ++punch) {
      // The direction is worked out anew for each punch, since a strike's step can carry the hero
      // past the enemy.
      const float toEnemy = Enemy().Position().x - Hero().Position().x;
      Play(fmt::format("stick {} 0\ntap melee\nwait 0.25", toEnemy > 0 ? 1 : -1));
    }
    Play("stick 0 0\nwait 2");
    // Scoring comes some time after the fight ends, so the missions are read once this flag is
    // set. A failure here leaves just this helper, and the calling test goes on.
    ASSERT_TRUE(Match().isCheckedResultStar);
  }

  struct Row {
    MisionData mission;
    bool completed;
  };
  // Asks the finished match about missions that need not belong to the level, and names the kind
  // of mission on a mismatch.
  void ExpectScores(const std::vector<Row>& rows) {
    for (const auto& [mission, completed] : rows) {
      EXPECT_EQ(Match().CheckCompletedMission(mission), completed) << NameOf(mission.typeMission);
    }
  }
};

TEST_F(RealMissions, APunchedOutWinMeetsTheMissionsOfWhatHappened) {
  Begin("story level=1 hero=0");
  DataLevelStar& level = *Match().dataLevelStory;
  level.mission1 = {WinLevel};
  // Passes because the hero wins with punches alone and never uses skill 1.
  level.mission2 = {.typeMission = SkillType2, .idSkill = ToIndex(SkillType::Skill1)};
  level.mission3 = {FirstAttackType};
  PunchUntilTheEnd();
  ASSERT_TRUE(Match().isWinMatched);
  Play("expect keyStarOnLevel0 == 3\nexpect keyStarCollect == 3");
  EXPECT_TRUE(level.mission1.IsCompleted && level.mission2.IsCompleted && level.mission3.IsCompleted);

  // The enemy stood still, so the hero kept its health and its combo never broke.
  const TagList own = Hero().characterData.lstTagLists.front();
  ExpectScores({{{Win70PercentHP}, false},
                {{Make10Hit}, false},
                {{.typeMission = CharType, .heroId = 0}, true},
                {{.typeMission = CharType, .heroId = 1}, false},
                {{.typeMission = TagType, .tag = own}, true},
                {{.typeMission = TypeMissionStar::TimeType, .timeToWin = 120}, true},
                {{.typeMission = TypeMissionStar::TimeType, .timeToWin = 1}, false},
                {{.typeMission = SkillType1, .idSkill = ToIndex(SkillType::Melee)}, true},
                {{.typeMission = SkillType1, .idSkill = ToIndex(SkillType::Skill1)}, false},
                {{.typeMission = SkillType2, .idSkill = ToIndex(SkillType::Melee)}, false},
                {{.typeMission = HPType1, .percentHP = 1}, true},
                {{.typeMission = HPType2, .percentHP = 1}, false},
                {{.typeMission = HitComboType, .hitCombo = 10}, true},
                {{.typeMission = HitComboType, .hitCombo = 10000}, false},
                {{.typeMission = DpsType, .dps = 1}, true},
                {{.typeMission = DpsType, .dps = 100000}, false},
                {{SpecialSkillType}, false}});
}

TEST_F(RealMissions, AnIdleLossStillEarnsWhatNeedsNoWin) {
  Begin("story level=300 hero=0");
  // Wakes the enemy that Begin holds still. The hero gets no input, so it loses and never strikes.
  Match().isTesting = false;
  DataLevelStar& level = *Match().dataLevelStory;
  level.mission1 = {WinLevel};
  level.mission2 = {.typeMission = DpsType, .dps = 1};
  level.mission3 = {FirstAttackType};
  ASSERT_TRUE(Game().WaitUntil([] { return Match().isEndMatch; }, 120));
  // The revive offer comes 1.5 s later and counts down for 10 s, which the slow motion of the fall stretches.
  ASSERT_TRUE(Game().WaitUntil([] { return Match().isCheckedResultStar; }, 16));
  EXPECT_FALSE(Match().isWinMatched);
  // The single star is the damage rate mission, which needs no win. Winning fails, and so does the
  // first attack, as the enemy struck first.
  Play("expect keyStarOnLevel299 == 1");
  EXPECT_TRUE(!level.mission1.IsCompleted && level.mission2.IsCompleted && !level.mission3.IsCompleted);
  // A combo of 1 fails because the hero landed nothing. The other two would fit this hero and its
  // unused skill, but they also need a win.
  ExpectScores({{{.typeMission = HitComboType, .hitCombo = 1}, false},
                {{.typeMission = CharType, .heroId = 0}, false},
                {{.typeMission = SkillType2, .idSkill = ToIndex(SkillType::Skill1)}, false}});
}

}  // namespace
}  // namespace brawlora
