// The 26 Ki blasts that skill 1 throws, as `GameManager::arrPrefabSkill1` holds them. Each is a pooled flying shot
// (`SkillsMovement`) with a look of its own, a streak, a wake of sparks and a round hit box.
#pragma once

#include <vector>

#include "engine/scene/pool.h"
#include "foundation/prelude.h"

namespace brawlora {

std::vector<ObjectTemplate> BlastTemplates();

}  // namespace brawlora
