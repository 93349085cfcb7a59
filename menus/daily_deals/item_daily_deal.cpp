/*
 * Holds what one deal card sells and shows it; product, tier and amount are stored even when their
 * widgets are not bound, since the form reads them back when the deal is clicked and paid for.
 */
#include "menus/daily_deals/item_daily_deal.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/localization/localize.h"
#include "menus/shop/localize_price.h"

namespace brawlora {

void ItemDailyDeal::SetPrice(IAP_Product product) {
  iapProduct = product;
  if (localPrice) {
    localPrice->idProduct = product;
    localPrice->OnSetLocalize(false);
  }
}

void ItemDailyDeal::SetTitle(int soul) {
  idSoul = soul;
  if (txtTitleSoul) txtTitleSoul->SetText(Localize(Key::Soul) + " " + std::to_string(soul));
}

void ItemDailyDeal::SetCountItem(int count) {
  countItem = count;
  if (txtCountItem) txtCountItem->SetText("+" + std::to_string(count));
}

void ItemDailyDeal::SetImageItem(const Picture& sprite) {
  if (imgItem) imgItem->SetPicture(sprite);
}

}  // namespace brawlora
