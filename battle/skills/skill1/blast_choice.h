// Which blast template and hit effect each fighter kind throws as skill 1, with the heroes that differ from their kind.
// One table serves both sides; the enemy's own exceptions are in the skill.
#pragma once

#include <optional>

#include "foundation/data/enums.h"

namespace brawlora {

struct BlastChoice {
  /// `kDefaultBlast` stands for the skill row's own template.
  int blast = 0;
  int hitEffect = 0;
};

inline constexpr int kDefaultBlast = -1;
/// A hero id that matches no row of its own.
inline constexpr int kNoHero = -1;
/// The giant ape's blast, which it throws after a wind-up.
inline constexpr BlastChoice kApeBlast{25, 2};

/// The row of the hero `heroId` if its kind has one, else the kind's; nothing for a kind without a blast.
std::optional<BlastChoice> BlastFor(Characters kind, int heroId);

}  // namespace brawlora
