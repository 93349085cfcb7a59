/*
 * Finds a hero's row by using its id as an index, after checking the bounds.
 */
#include "menus/flash_sale/hero_on_sale.h"

#include "foundation/player/data_cache.h"

namespace brawlora {

CharacterData* HeroOnSale(HeroID hero) {
  if (hero < 0 || hero >= std::ssize(DataCache::arrCharData)) return nullptr;
  // This points into the live table, so a caller's writes, such as an unlock, change the row
  // itself.
  return &DataCache::arrCharData[static_cast<std::size_t>(hero)];
}

}  // namespace brawlora
