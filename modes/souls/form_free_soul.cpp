/*
 * Brings the counts and the tiles' timers up to date before the screen opens.
 */
#include "modes/souls/form_free_soul.h"

#include "modes/souls/item_soul_free_shop.h"
#include "modes/souls/soul_views.h"

namespace brawlora {

void FormFreeSoul::Open() {
  EnsureBuilt();
  SetCountItems();
  for (const Ref<ItemSoulFreeShop>& tile : arrItems) tile->InitTime();
  FormBase::Open();
}

void FormFreeSoul::SetCountItems() {
  // Before the build there are no labels to fill.
  if (IsBuilt()) souls::ShowOwned(txtCountItems);
}

}  // namespace brawlora
