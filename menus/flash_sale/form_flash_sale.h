// The day's flash sale: three heroes at a sale price for 31 minutes from the moment the new day is first seen. The
// pack of three is chosen once a day by the player's highest story level. While the sale runs, each offer's counters
// move with the time left, and while the screen is closed a notice slides in once a minute to tell of buyers.
//
// The screen's object stays active when it is closed, with its page hidden, so that the counters and the notices go
// on behind the menu.
#pragma once

#include <array>
#include <vector>

#include "foundation/ui/form_base.h"
#include "menus/flash_sale/flash_sale_table.h"

namespace brawlora {

class ItemFlashSale;
class PopupNotifyFlashSale;
class SetTimerFlashSale;

class FormFlashSale : public FormBase {
 public:
  static constexpr char kNoPrice[] = "";

  /// Today's pack.
  int idPackFlashSale = 0;
  /// The slot being bought.
  Ref<ItemFlashSale> itemCurrent;
  std::vector<FlashSaleData> flashSaleData;
  std::array<Ref<ItemFlashSale>, kFlashSaleSlots> arrItemFlashSale;
  Ref<PopupNotifyFlashSale> popupNotifyFlashSale;
  /// The bounds of the day's factors, and the factors in use.
  std::vector<float> lstFactorMin, lstFactorMax, lstFactorRd;

  FormFlashSale();

  /// The timer of the scene.
  static SetTimerFlashSale* Timer();
  /// The store key of a slot's bought flag, and of a factor.
  static std::string BoughtKey(int slot);
  static std::string FactorKey(int index);
  /// A new day's sale: its end, no pack chosen, nothing bought and fresh factors. The menu's daily reset calls it.
  void ResetNewDay();

  void Init(bool isSetName);
  void Open() override;
  void Close() override;
  void OnRandomFactor();
  void OnSelectDataFlashsale(bool isSetName);
  void OnRenderItem(bool isSetName);
  void OnSetActiveItem(int idItem, bool isActive, bool isSetName);
  /// The store has sold the sale product of `itemCurrent`.
  void OnPurchaseSuccessful();

 protected:
  void Update() override;

 private:
  void Build() override;
  View Slot(int slot);
  void ShowTimeLeft();

  Ref<Label> txtTimeLeft_;
};

}  // namespace brawlora
