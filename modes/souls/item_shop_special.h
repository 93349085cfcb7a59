// A slot of the offer between tower floors: souls of one tier for coins, for PvP coins, or, in the product slot, a
// pack from the store. A paid slot that sells hides itself.
#pragma once

#include "foundation/data/enums.h"
#include "foundation/ui/form_base.h"

namespace brawlora {

class LocalizePrice;

class ItemShopSpecial : public Component {
 public:
  /// How the slot is paid; any other kind is the product slot.
  TypeUnlock _typeAdd = TypeUnlock::Coin;
  int soulsAdd = 0;
  SoulsID soulsID = SoulsID::Soul1;
  int price = 0;
  Ref<Label> txtTitleSouls, txtCount, txtPrice;
  Ref<Image> imgSoul;
  /// The product slot's price.
  Ref<LocalizePrice> localizePrice;

  /// A `price` of -1 keeps the one shown.
  void Init(int countSouls, SoulsID soul, const Picture& sprite, int newPrice);
  /// The product slot: what it gives, and the store's price of the product that sells it.
  void SetPriceIAP(int souls, IAP_Product iapProduct);
  void _OnClickBuy();
};

}  // namespace brawlora
