/*
 * Shows one slot of the offer and sells it when it is paid in coins or PvP coins. `Init` stores
 * the tier, count and price that `_OnClickBuy` later charges and grants, so it has to run first.
 * The product slot gets its label from `SetPriceIAP` instead.
 */
#include "modes/souls/item_shop_special.h"

#include "battle/match/game_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/player/variable_system.h"
#include "menus/popups/popup_get_coin.h"
#include "menus/shop/form_shop.h"
#include "menus/shop/localize_price.h"
#include "modes/souls/form_shop_special.h"
#include "modes/souls/soul_tables.h"

namespace brawlora {

void ItemShopSpecial::Init(int countSouls, SoulsID soul, const Picture& sprite, int newPrice) {
  soulsAdd = countSouls;
  imgSoul->SetPicture(sprite);
  soulsID = soul;
  SoulName(soul).ShowOn(*txtTitleSouls);
  txtCount->SetText("+" + std::to_string(countSouls));
  // Leaves early for the product slot, whose price text belongs to the store.
  if (newPrice == -1) return;
  price = newPrice;
  if (txtPrice) txtPrice->SetText(std::to_string(price));
}

void ItemShopSpecial::SetPriceIAP(int souls, IAP_Product iapProduct) {
  txtCount->SetText("+" + std::to_string(souls));
  if (!txtPrice) return;
  // An empty offer has no product, and so no price.
  if (iapProduct == IAP_Product::None) return txtPrice->SetText("");
  // Looked up for the first real product and kept for later offers.
  if (!localizePrice) localizePrice = LocalizePrice::On(*txtPrice);
  localizePrice->Show(iapProduct);
}

// A wallet that falls short ends the purchase before anything is changed: at a price of 300, 299
// coins open the coin shop, while exactly 300 buy the souls.
void ItemShopSpecial::_OnClickBuy() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  FormBase::PlaySoundClick();
  const bool paid = _typeAdd == TypeUnlock::Coin || _typeAdd == TypeUnlock::CoinPvp;
  if (_typeAdd == TypeUnlock::Coin) {
    if (VariableSystem::Coins.Get() < price) {
      if (FormShop* shop = game->formShop.Get()) shop->Open();
      return;
    }
    VariableSystem::SpendCoins(price);
  } else if (_typeAdd == TypeUnlock::CoinPvp) {
    if (VariableSystem::CoinPvp.Get() < price) {
      game->popupNotEnoughCoinPvp->SetActive(true);
      return;
    }
    VariableSystem::CoinPvp = VariableSystem::CoinPvp.Get() - price;
  }
  VariableSystem::AddSouls(soulsID, soulsAdd);
  if (paid && game->popupGetSouls) game->popupGetSouls->_Init(soulsAdd, ToIndex(soulsID));
  // Must come before the check below, which counts the slots that are hidden.
  Owner().SetActive(false);
  if (FormShopSpecial* offer = game->formShopSpecial.Get()) offer->CheckBoughtAllPack();
}

}  // namespace brawlora
