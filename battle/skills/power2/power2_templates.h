// The 26 objects of power skill 2, as `GameManager::arrPrefabSkillPower2` holds them, indexed as `Power2Prefab` names
// them: balls and orbs that swell and fly, a double beam, beams, blades, dragons, rising shots, the shots of a volley
// and a comet. Each family has its own look; within a family the colours and sizes are rows of one table.
#pragma once

#include <vector>

#include "engine/scene/pool.h"
#include "foundation/prelude.h"

namespace brawlora {

std::vector<ObjectTemplate> Power2Templates();

}  // namespace brawlora
