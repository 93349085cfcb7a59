// The row of the hero table in use for a hero that a flash sale offers. The offers are rows of data, so they may name a
// hero that this presentation's table does not have: such a hero is never looked up, and its offer is not for sale.
#pragma once

#include "foundation/data/character_data.h"

namespace brawlora {

/// Null when the table in use has no such hero.
CharacterData* HeroOnSale(HeroID hero);

}  // namespace brawlora
