// Sells the VIP PvP pack, which is bought once, and ticks off its benefits afterwards. The pack doubles the PvP coins
// of a won match and raises the daily caps, opens the VIP heroes of the PvP-coin shop, frames the lobby's card and, on
// purchase, gives 300 PvP coins.
#pragma once

#include <vector>

#include "foundation/ui/form_base.h"

namespace brawlora {

class FormPackVipPvp : public FormBase {
 public:
  /// What the purchase gives at once.
  static constexpr int kPvpCoinsOnPurchase = 300;

  bool IsBoughted = false;

  void Open() override;
  /// Refreshes the PvP-coin shop when that is open below.
  void Close() override;
  /// The grant. A second one changes nothing.
  void CallbackSuccessBuyVip();
  void _OnClickBuyVip();

 private:
  friend struct PvpLobbyProbe;

  void Build() override;
  void OnBought(bool isBought);

  /// The benefits of the normal presentation, then those of the review presentation: a dot until bought, then a tick.
  std::vector<Ref<GameObject>> arrObjDots;
  std::vector<Ref<GameObject>> arrObjTick;
  std::vector<Ref<GameObject>> arrObjDotsHuman;
  std::vector<Ref<GameObject>> arrObjTickHuman;
  Ref<GameObject> objBtnBuy;
  Ref<GameObject> objBtnOk;
  Ref<GameObject> objInforNormal;
  Ref<GameObject> objInforHUman;
  Ref<Label> txtTitleVip;
};

}  // namespace brawlora
