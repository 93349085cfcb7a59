// How the giant ape comes: a shaft of moonlight falls on the fighter while it charges, and the ape grows out of it at
// the swap while the floor shakes under it. Both sides' apes come in this way; it is all for the eye, and changes no
// number of the fight.
#pragma once

namespace brawlora {

class FighterBehaviour;

/// The shaft stands over the fighter's feet for so many seconds of game time.
void ShowMoonbeam(const FighterBehaviour& fighter, float seconds);
/// Call once the ape is in play, where the fighter stood.
void ShowApeArrival(const FighterBehaviour& ape);
/// The fighter comes back out of the ape, as big as the ape at first and shrinking to its own size.
void ShowApeDeparture(const FighterBehaviour& fighter);

}  // namespace brawlora
