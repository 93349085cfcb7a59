// Goes straight into a fight, leaving the run state as the menus would have. For tests, measurements and balancing.
#pragma once

#include <optional>

#include "foundation/data/enums.h"

namespace brawlora {

struct BattleSetup {
  GameMode mode = GameMode::Story;
  /// The hero is unlocked, and given this level and these breakthroughs. Without a value the stored ones stay.
  std::optional<int> hero{}, heroLevel{}, breakthrough{};
  /// The story's level, the tower's floor, the PvP bot's level, or the difficulty (from 0) of versus and the ape
  /// planet.
  std::optional<int> level{};
  /// A hero's id in versus, training and PvP, an index into today's list in the daily challenge, else an enemy's id.
  std::optional<int> enemy{};
  /// Random without a value.
  std::optional<int> arena{};
  /// 1 for the review presentation, and for the first fight's tutorial.
  std::optional<int> review{}, tutorial{};
};

/// Replaces the scene at once. Throws `CommandFailure` for a number that its table lacks.
void LoadBattle(const BattleSetup& setup);

}  // namespace brawlora
