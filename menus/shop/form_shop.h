// The coin shop: ten bundles of coins sold through the store. Each scene has one; in a fight it is what the offer
// between tower floors opens when the player lacks coins.
#pragma once

#include <array>

#include "foundation/data/enums.h"
#include "foundation/ui/form_base.h"
#include "menus/shop/shop_tables.h"

namespace brawlora {

class FormShop : public FormBase {
 public:
  /// The coins of `brw_coin1` to `brw_coin10`.
  std::array<int, ShopTables::kCoinProducts> arrCoins = ShopTables::Get().arrCoins;
  /// The product last asked for.
  IAP_Product iapProduct = IAP_Product::None;

  void Open() override;
  void Close() override;
  void _Init();
  /// The buy button of `brw_coin1` (0) to `brw_coin10` (9).
  void _IapItems(int id);
  /// The store sold a bundle: the coins, the popup that shows them, and the balance again.
  void PurchaseSuccessful(IAP_Product product);

 private:
  void Build() override;
  View Bundle(int id);
  View BundleRow(int id);

  /// Each bundle's coins, on the normal shelf and on the review one.
  std::array<std::array<Ref<Label>, ShopTables::kCoinProducts>, 2> arrTxtCoins;
  Ref<Label> txtCoins;
  /// The price on each bundle's button, on the normal shelf and on the review one.
  std::array<std::array<Ref<Label>, ShopTables::kCoinProducts>, 2> prices_;
  Ref<GameObject> objReal, objFake;
};

}  // namespace brawlora
