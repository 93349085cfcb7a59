// The 22 effects of a landed hit, as `GameManager::lstEffHit` holds them: a flash and a burst of sparks, with a shape
// by kind of hit (shock ring, star glint, lightning, flying shards, fire, a crossed slash, a guard's hexagon) in the
// colour of the attack that lands. The receiver of a hit spawns one at the contact and returns it to the pool.
#pragma once

#include <vector>

#include "engine/scene/pool.h"
#include "foundation/prelude.h"

namespace brawlora {

/// The entries that the fight itself relies on.
namespace HitEffect {
inline constexpr int kStrike = 0, kBlast = 2, kBlocked = 3;
inline constexpr int kCount = 22;
}  // namespace HitEffect

std::vector<ObjectTemplate> HitEffectTemplates();

}  // namespace brawlora
