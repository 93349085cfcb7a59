#include "modes/results/result_parts.h"

#include <algorithm>

#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/match/game_manager.h"
#include "engine/ui/label.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "modes/story/mission_text.h"

namespace brawlora {
namespace {

/// The shortest fight that the damage per second is measured over, so that no fight divides by zero.
constexpr float kShortestFight = 1.0f / 60;

}  // namespace

void ShowMissions(const MissionWidgets& widgets, MissionsShown shown) {
  const bool story = VariableSystem::gameMode == GameMode::Story;
  widgets.grid->SetActive(story);
  widgets.gridTop->SetActive(story);
  const DataLevelStar* played = GameManager::Instance()->dataLevelStory;
  if (!story || !played) return;

  const auto& levels = DataStarStoryMode::Instance()->arrDataLevel;
  const int row = VariableSystem::levelCurrent - 1;
  const DataLevelStar* worded = row >= 0 && row < static_cast<int>(levels.size()) ? &levels[row] : nullptr;
  int met = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const bool lit = played->Missions()[i]->IsCompleted && (i > 0 || shown == MissionsShown::All);
    widgets.marks[i]->SetActive(lit);
    met += lit ? 1 : 0;
    if (worded) widgets.texts[i]->SetText(GetTextMission(*worded->Missions()[i]));
  }
  for (std::size_t i = 0; i < 3; ++i) {
    // A loss only lights the stars that it earned, and leaves the others as they were.
    if (static_cast<int>(i) < met) {
      widgets.top[i]->SetActive(true);
    } else if (shown == MissionsShown::All) {
      widgets.top[i]->SetActive(false);
    }
  }
}

int DamagePerSecond(const GameManager& game) {
  return static_cast<int>(game.enemyController->MaxHp / std::max(game.timePlaying, kShortestFight));
}

LevelData StoryRow(int level) {
  const auto& rows = DataCache::arrLevelData;
  if (rows.empty()) return {};
  return rows[static_cast<std::size_t>(std::clamp(level - 1, 0, static_cast<int>(rows.size()) - 1))];
}

}  // namespace brawlora
