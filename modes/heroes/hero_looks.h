// How a hero is drawn on the hero screen and its popups: its roster row in the presentation in force, its skill
// icons and its special skill's icon.
#pragma once

#include <array>

#include "engine/draw/picture.h"
#include "foundation/data/enums.h"
#include "foundation/fighters/roster.h"

namespace brawlora::heroes {

/// The human heroes stand in for the heroes in the review presentation.
const RosterEntry& RosterOf(HeroID id);
/// The icons of the blast, the beam and the ultimate of a skill-button icon set.
std::array<Picture, 3> SkillIcons(int set);
Picture SpecialSkillIcon(SkillSpecialID skill);

}  // namespace brawlora::heroes
