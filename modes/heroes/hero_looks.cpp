/*
 * Builds icon names from a number: set 2 gives skill1_2, power1_2 and power2_2, in the order that
 * callers index them.
 */
#include "modes/heroes/hero_looks.h"

#include "foundation/ui/kit/words.h"

namespace brawlora::heroes {

std::array<Picture, 3> SkillIcons(int set) {
  return {kit::Art(fmt::format("skill1_{}", set)).picture, kit::Art(fmt::format("power1_{}", set)).picture,
          kit::Art(fmt::format("power2_{}", set)).picture};
}

Picture SpecialSkillIcon(SkillSpecialID skill) {
  return kit::Art(fmt::format("special_{}", static_cast<int>(skill))).picture;
}

}  // namespace brawlora::heroes
