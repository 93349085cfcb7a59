// The review presentation's flash sale: a fixed row of its own heroes, each for its price, with a button to restore
// earlier purchases. A hero that is owned shows so in place of its buy button.
#pragma once

#include <vector>

#include "foundation/data/enums.h"
#include "foundation/ui/form_base.h"

namespace brawlora {

class LocalizePrice;

class ItemFlashSaleReview : public Component {
 public:
  int ID = 0;
  Ref<LocalizePrice> _localizePrice;
  /// By id, in the review presentation's hero table.
  HeroID IdHeroChecker = 0;
  Ref<GameObject> objBtnBuy, objBtnOwned;
  Ref<Label> txtName;

  /// Shows the hero's name, and whether it is owned.
  void Init();
  IAP_Product Product() const;
};

class FormFlashSaleReview : public FormBase {
 public:
  int idItemSelected = 0;
  std::vector<Ref<ItemFlashSaleReview>> arrItem;
  Ref<GameObject> objPopupSucess;

  void Open() override;
  void Close() override;
  void Init();
  void _OnClickBuy(int id);
  /// The store has sold the product of the selected slot.
  void PurchaseSuccessful();
  void _OnClickRestore();

 private:
  void Build() override;
  View Slot(int id, HeroID hero, IAP_Product product);
  void _OnClickCloseSuccess();
};

}  // namespace brawlora
