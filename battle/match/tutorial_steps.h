// The steps of the in-battle tutorial, by what each asks of the player. The fighters' code advances a step once it has
// been done; the tutorial's screen shows them.
#pragma once

namespace brawlora::TutorialStep {

/// The mentor's welcome, and his farewell, which a tap advances.
inline constexpr int kWelcome = 0, kFarewell = 10;
inline constexpr int kMove = 1, kMelee = 2, kCombo = 3, kBlast = 4, kCharge = 5, kEnergyWave = 6, kBlock = 7,
                     kTeleport = 8, kUltimate = 9;

}  // namespace brawlora::TutorialStep
