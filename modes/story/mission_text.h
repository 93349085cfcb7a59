// How a star mission is worded, in the level popup and on the win and lose screens alike.
#pragma once

#include <array>
#include <string>

#include "foundation/data/story_data.h"

namespace brawlora {

/// The skills that missions name, by `SkillType`; each is also the name of its text's key.
constexpr std::array<const char*, 5> kMissionSkillNames{"Melee", "PowerBlast", "EnergyWave", "Ultimate", "Teleport"};

/// The text of the key named after the mission's kind, with "X" replaced by what the kind asks for.
std::string GetTextMission(const MisionData& mission);

/// A number as the mission and title texts show it: the fewest digits that give it back.
std::string FloatText(float value);

}  // namespace brawlora
