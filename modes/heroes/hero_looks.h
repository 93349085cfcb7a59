// How a hero's skills are drawn on the hero screen and its popups: its skill icons and its special skill's icon. Its
// roster row in the presentation in force is `HeroLook` (modes/select/hero_looks.h).
#pragma once

#include <array>

#include "engine/draw/picture.h"
#include "foundation/data/enums.h"
#include "foundation/fighters/roster.h"

namespace brawlora::heroes {

/// The icons of the blast, the beam and the ultimate of a skill-button icon set.
std::array<Picture, 3> SkillIcons(int set);
Picture SpecialSkillIcon(SkillSpecialID skill);

}  // namespace brawlora::heroes
