/*
 * Fills the popup with the level in VariableSystem::levelCurrent on each opening, so that value
 * must be set before Open is called. Levels count from 1 while the tables and the saved stars
 * count from 0, hence the `level - 1` throughout.
 */
#include "modes/story/form_popup_play.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/services/store.h"
#include "engine/ui/label.h"
#include "foundation/fighters/fighter_figure.h"
#include "foundation/localization/localize.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/key_data.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "modes/select/form_select_hero_story.h"
#include "modes/story/mission_text.h"

namespace brawlora {
namespace {

constexpr int kAllStars = 3;
constexpr std::array<EnemyID, 2> kEnemiesWithOwnLook{22, 59};

}  // namespace

bool FormPopupPlay::CheckDataEnemySpecial(EnemyID _enemy) {
  return std::ranges::count(kEnemiesWithOwnLook, _enemy) > 0;
}

// Building comes first because _Init writes into labels that Build binds. Filling comes before the
// base opens, so the popup does not appear with the previous level's text.
void FormPopupPlay::Open() {
  EnsureBuilt();
  _Init();
  FormBase::Open();
}

void FormPopupPlay::_Init() {
  const int level = VariableSystem::levelCurrent;
  txtLevel->SetText(fmt::format("{} {}", Localize(Key::Level), level));
  // The preview stays hidden until SetAnimHeroTop has found the enemy's row and set its look, so
  // an earlier opponent is not left standing.
  arrAnimHeroes->Owner().SetActive(false);
  CheckMissionStar();
  const std::vector<LevelData>& levels = DataCache::arrLevelData;
  if (level >= 1 && level <= std::ssize(levels)) SetAnimHeroTop(levels[std::size_t(level - 1)]);
}

void FormPopupPlay::CheckMissionStar() {
  const int level = VariableSystem::levelCurrent;
  // The stars show what was won all at once, so two of three light none of them.
  const bool allWon = Prefs().GetInt(KeyData::Indexed(KeyData::keyStarOnLevel, level - 1)) == kAllStars;
  for (const Ref<GameObject>& star : arrStarsOn) star->SetActive(allWon);
  const std::vector<DataLevelStar>& stars = DataStarStoryMode::Instance()->arrDataLevel;
  // A level outside the table gets an empty DataLevelStar, so the mission lines are still
  // rewritten and do not keep those of the level before.
  dataLevel = level >= 1 && level <= std::ssize(stars) ? stars[std::size_t(level - 1)] : DataLevelStar{};
  const auto missions = dataLevel.Missions();
  for (std::size_t i = 0; i < missions.size(); ++i) arrTxtMission[i]->SetText(GetTextMission(*missions[i]));
}

void FormPopupPlay::SetAnimHeroTop(const LevelData& _level) {
  txtNameEnemy->SetText("");
  txtDesEnemy->SetText("");
  const std::vector<DataEnemy>& enemies = DataStarStoryMode::Instance()->dataEnemies;
  // Rows are found by enemy id, not by position. Without a match the two texts stay blank and the
  // preview stays hidden.
  const auto row = std::ranges::find(enemies, _level.enemy, &DataEnemy::enemyId);
  if (row == enemies.end()) return;
  txtNameEnemy->SetText(row->name);
  txtDesEnemy->SetText(Localize(row->keyInfor));
  // Every enemy has its own row in the roster, the two that keep their made look among them.
  arrAnimHeroes->SetLook(Roster::Get().Enemy(row->enemyId).look);
  arrAnimHeroes->Owner().SetActive(true);
}

void FormPopupPlay::_OnClickNext() {
  PlaySoundClick();
  MenuManager::Instance()->formSelectHeroStory->Open();
  Close();
}

}  // namespace brawlora
