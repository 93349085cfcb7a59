// How a fighter looks on the screens that lead to a fight. The hero picker, the versus intro and the fight itself all
// take it from the one roster, in the presentation in force, so that a hero looks the same on each of them.
#pragma once

#include "foundation/fighters/roster.h"

namespace brawlora {

/// The hero of that id in the presentation in force.
const RosterEntry& HeroLook(HeroID id);

/// What a hero's preview and tile are drawn in: white, but violet for the review presentation's heroes 12 to 25.
Color HeroTint(HeroID id);

}  // namespace brawlora
