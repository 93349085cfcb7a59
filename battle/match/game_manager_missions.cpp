// The story's star missions, scored against the match record.
#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/fighters/hero/char_controller.h"
#include "battle/match/game_manager.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"

namespace brawlora {
namespace {

// The mission's skill number is a position in this list, from 0 for melee to 4 for the last entry.
// A number outside that range gives false, so such a mission is not met and the array is not read
// out of bounds.
bool NeverUsed(const CharController& hero, int skill) {
  const std::array used{hero.isUsedMelee, hero.isUsedSkill1, hero.isUsedSkillPower1, hero.isUsedSkillPower2,
                        hero.isUsedSkillTele};
  return skill >= 0 && skill < std::ssize(used) && !used[skill];
}

}  // namespace

// Levels count from 1 and the records from 0, so level 1 uses entry 0. `_Init` calls this in story
// mode, and `OnResultMission` relies on the pointer it sets.
void GameManager::LoadDataStar() {
  dataLevelStory = &DataStarStoryMode::Instance()->arrDataLevel.at(VariableSystem::levelCurrent - 1);
  // A rematch must not show the stars of the fight before it.
  for (MisionData* mission : dataLevelStory->Missions()) mission->IsCompleted = false;
}

// Stars are compared as counts, whichever missions gave them. With a best of 2, a fight worth 3
// stores 3 and adds 1 to `StarCollect`; one worth 2 or fewer changes neither, so a replay does not
// count the same stars twice.
void GameManager::OnResultMission() {
  int stars = 0;
  for (MisionData* mission : dataLevelStory->Missions()) {
    if (!CheckCompletedMission(*mission)) continue;
    mission->IsCompleted = true;
    ++stars;
  }
  const std::string key = KeyData::Indexed(KeyData::keyStarOnLevel, VariableSystem::levelCurrent - 1);
  const int best = Prefs().GetInt(key);
  if (stars <= best) return;
  Prefs().SetInt(key, stars);
  VariableSystem::StarCollect += stars - best;
}

bool GameManager::CheckCompletedMission(const MisionData& mission) {
  const CharController& hero = *charController;
  switch (mission.typeMission) {
    // These three need no win.
    case TypeMissionStar::HitComboType:
      return hitComboHightest >= mission.hitCombo;
    case TypeMissionStar::DpsType:
      // With 1000 maximum health and 40 seconds on the HUD clock this is 25, which just meets a
      // mission of 25.
      return enemyController->MaxHp / timePlaying >= static_cast<float>(mission.dps);
    case TypeMissionStar::FirstAttackType:
      return idFirstAtk == kHeroStruckFirst;

    case TypeMissionStar::WinLevel:
      return isWinMatched;
    case TypeMissionStar::CharType:
      return isWinMatched && dataIngame.heroesData.at(VariableSystem::IDSelected).heroId == mission.heroId;
    case TypeMissionStar::TagType:
      return isWinMatched && DataCache::arrCharData.at(VariableSystem::IDSelected).HasTag(mission.tag);
    case TypeMissionStar::TimeType:
      return isWinMatched && timeDuration <= mission.timeToWin;
    case TypeMissionStar::SkillType1:
      // Has to come before the comparison below, which reads the index it writes. After a loss the
      // index stays as it was.
      if (isWinMatched) CheckSkillEndEnemy();
      return isWinMatched && indexSkillEndEnemy == mission.idSkill;
    case TypeMissionStar::SkillType2:
      return isWinMatched && NeverUsed(hero, mission.idSkill);
    case TypeMissionStar::HPType1:
      // `percentHP` is a share from 0 to 1. Exactly at the threshold, say 50 of 100 health with
      // 0.5, this mission is met and `HPType2` is not.
      return isWinMatched && hero.Hp / hero.MaxHp >= mission.percentHP;
    case TypeMissionStar::HPType2:
      return isWinMatched && hero.Hp / hero.MaxHp < mission.percentHP;
    case TypeMissionStar::SpecialSkillType:
      return isWinMatched && isWinMatchUsingSpecial;

    case TypeMissionStar::Win70PercentHP:
    case TypeMissionStar::Make10Hit:
      break;
  }
  return false;
}

void GameManager::CheckSkillEndEnemy() { indexSkillEndEnemy = ToIndex(charController->skillTypeUsing); }

}  // namespace brawlora
