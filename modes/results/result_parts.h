// What the win and lose screens share: the star missions as a result shows them, the damage per second, and the
// stored record of it.
#pragma once

#include <array>

#include "engine/scene/game_object.h"
#include "foundation/data/story_data.h"
#include "foundation/prelude.h"

namespace engine {
class Label;
}  // namespace engine

namespace brawlora {

class GameManager;

/// Where the level's record of the best damage per second is kept.
inline constexpr char kHighestDpsKey[] = "highestDPS";
/// Winning this level marks the player as past the story's former end.
inline constexpr int kLevelOfVersionCheck = 333;

struct MissionWidgets {
  Ref<GameObject>& grid;
  Ref<GameObject>& gridTop;
  std::array<Ref<GameObject>, 3>& marks;
  std::array<Ref<GameObject>, 3>& top;
  std::array<Ref<Label>, 3>& texts;
};

/// A loss never earns the first mission's star, whatever its flag says.
enum class MissionsShown { All, AllButTheFirst };

/// Outside the story both grids are hidden. In it, each mark is lit when its mission of the fight was met, the first
/// few stars of the top row are lit for the missions met, and each mission is worded for the level being played.
void ShowMissions(const MissionWidgets& widgets, MissionsShown shown);

/// The opponent's whole health over the fight's length, in whole points a second.
int DamagePerSecond(const GameManager& game);

/// The story table's row of a level, counted from 1; a level beyond the table gives its last row.
LevelData StoryRow(int level);

}  // namespace brawlora
