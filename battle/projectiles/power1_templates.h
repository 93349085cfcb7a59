// The objects of power skill 1, as `GameManager::arrPrefabSkillPower1` holds them (see power1_variants.h for which
// kind fires which): beams that grow along a line, the molten orb, the seed, the ray, the balls of energy and the
// darts of the volley, each with its look, its glow, its wake and its hit box.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/pool.h"
#include "foundation/prelude.h"

namespace brawlora {

std::vector<ObjectTemplate> Power1Templates();

/// Gives the dash strike's hit box on a fighter the look of the strike, in the fighter's Ki colour.
void DressDashHitBox(GameObject& box, Color ki);

}  // namespace brawlora
