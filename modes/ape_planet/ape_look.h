// What the ape planet's screens share of their look and words: the isle's colour, each weekday's title and tale, and
// the giant that guards the isle on that day, as the roster draws it.
#pragma once

#include <string>

#include "foundation/fighters/roster.h"
#include "foundation/localization/key.h"
#include "modes/ape_planet/data_ape_planet_mode.h"

namespace brawlora::ape {

/// The isle's embers, against the theme's night.
inline constexpr Color kAccent = Color::Hex(0xE0643A);

/// "Monday" and so on.
Key DayTitle(DayOfWeekApe day);
/// A line of lore about the giant of that day's skin.
Key Tale(int skin);
/// The giant that the store puts on that day.
const RosterEntry& Boss(DayOfWeekApe day);
/// The name of a difficulty.
Key DifficultyName(ModeApe mode);

}  // namespace brawlora::ape
