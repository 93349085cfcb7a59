// Who stands against the hero in the game mode that the menus have chosen.
#pragma once

#include "foundation/fighters/roster.h"

namespace brawlora {

struct Opponent {
  const RosterEntry& entry;
  TypeColorKI kiColor;
  /// It stands a little lower than the others.
  bool standsLow = false;
  /// It takes the second set of hand and charge effects.
  bool hasOtherEffects = false;
};

Opponent ChooseOpponent();

}  // namespace brawlora
