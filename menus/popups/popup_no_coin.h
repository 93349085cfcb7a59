// Tells a player who cannot pay where more coins, or more souls, are to be had, and takes them there. Each way on shows
// only while its screen is part of the scene.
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
  Ref<GameObject> btnShop_, btnPlayMode_, btnSoulManager_;
};

}  // namespace brawlora
