// The soul shop, the first tab of the souls page: souls of any tier for coins or PvP coins, as many as the tier's
// daily limit still allows. The limit counts both currencies together and is cleared by the new-day reset.
#pragma once

#include <vector>

#include "foundation/ui/form_base.h"

namespace brawlora {

/// One tier's tile in the shop: its name, what is still buyable today, and whether it is chosen.
class ItemSoulShop : public Component {
 public:
  int ID = 0;
  int countLimited = 0;
  Ref<Label> txtCount, txtTitleSoul;
  Ref<GameObject> objSelected;

  void _Init();
  void GetCountLimit();
  void OnSelected();
  void OnDeselected();
};

class FormShopSoul : public FormBase {
 public:
  void Open() override;
  void _OnClickSelectItem(int tier);
  void _OnClickIncrease();
  void _OnClickDecrease();
  void _OnClickBuySoulsByCoin();
  void _OnClickBuySoulByCoinPvp();

  int Selected() const { return idItemSelected; }
  int Amount() const { return countInBuy; }

 private:
  void Build() override;
  void SetCountItems();
  void SetLimitBuy();
  void CheckLimitedBuyItem();
  /// The unit prices of the chosen tier, and the totals back to one soul's.
  void ShowUnitPrices();
  void ShowTotals();
  void _AddGift(int tier, int count);
  /// What both buttons share once the price is paid.
  void Deliver();
  ItemSoulShop& Tile() const { return *arrItemSouls.at(idItemSelected); }

  int idItemSelected = 0;
  int countInBuy = 1;
  int coinBuy = 0, coinPvpBuy = 0;
  int coinBuyDefault = 0, coinPvpBuyDefault = 0;

  Ref<Label> txtCountBuy, txtCoinBuy, txtCoinPvpBuy, txtNameSelected_;
  Ref<Image> imgSelected_;
  std::vector<Ref<Label>> txtCountItems;
  Ref<GameObject> objLimitOnDayCoin, objLimitOnDayPvp, objBtnBuyCoinPvp;
  std::vector<Ref<ItemSoulShop>> arrItemSouls;
};

}  // namespace brawlora
