// The templates from which fighters and skills make their shots and effects, as the match driver holds them.
#pragma once

#include <vector>

#include "engine/scene/pool.h"
#include "foundation/prelude.h"

namespace brawlora {

struct BattleAssets {
  std::vector<ObjectTemplate> arrPrefabSkill1;
  std::vector<ObjectTemplate> arrPrefabSkillPower1;
  std::vector<ObjectTemplate> arrPrefabSkillPower2;
  std::vector<ObjectTemplate> lstEffHit;
  std::vector<ObjectTemplate> lstEffSkill;
  /// The cut-in allies.
  std::vector<ObjectTemplate> arrcharHelp;
  /// The destruction strike.
  ObjectTemplate objVornex;
};

}  // namespace brawlora
