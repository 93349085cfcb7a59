// Tells a player who cannot pay where more coins, or more souls, are to be had, and takes them there.
#pragma once

#include "foundation/ui/form_base.h"

namespace brawlora {

class PopupNoCoin : public FormBase {
 public:
  enum class Lacks { Coins, Souls };
  explicit PopupNoCoin(Lacks lacks) : lacks_(lacks) {}

  void Open() override;

  void _OnClickGoShop();
  void _OnClickPlayMode();
  void _OnClickSoulManager();
  void _OnClickGoFree();
  void _OnClickClose();

 private:
  void Build() override;

  Lacks lacks_;
  /// The mentor, and the way to the free coins: neither is in the review presentation.
  Ref<GameObject> objMC;
  Ref<GameObject> objBtnFree;
};

}  // namespace brawlora
