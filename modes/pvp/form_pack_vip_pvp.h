// Sells the VIP pack, which is bought once, and ticks off its benefits afterwards.
#pragma once

#include <vector>

#include "foundation/ui/form_base.h"

namespace brawlora {

class FormPackVipPvp : public FormBase {
 public:
  void Open() override;
  void Close() override;
  /// The grant. A second one changes nothing.
  void CallbackSuccessBuyVip();

 private:
  void Build() override;
  void OnBought(bool isBought);
  void _OnClickBuyVip();

  /// Of both presentations' benefits.
  std::vector<Ref<GameObject>> arrObjDots;
  std::vector<Ref<GameObject>> arrObjTick;
  Ref<GameObject> objBtnBuy;
  Ref<GameObject> objBtnOk;
  Ref<GameObject> objInforNormal;
  Ref<GameObject> objInforHUman;
  Ref<Label> txtTitleVip;
};

}  // namespace brawlora
