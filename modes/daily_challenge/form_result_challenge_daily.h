// The result of a daily challenge, in the battle scene. A win pays the band's gifts at once and ends the day's
// challenge; a loss pays nothing, shows what a bought retry would pay, and offers that retry, which reloads the fight.
#pragma once

#include "foundation/ui/form_base.h"

namespace brawlora {

class FormResultChallengeDaily : public FormBase {
 public:
  Ref<GameObject> objImgPopup, objWin, objLose;
  Ref<GameObject> objFrameCoin, objFrameCoinPvp;
  Ref<Label> txtCoin, txtPvpCoin, txtCoinAdd, txtCoinPvpAdd;
  Ref<Label> txtAddCoinLose, txtAddCoinPvpLose;
  /// The PvP part of the loss view.
  Ref<GameObject> objObjCoinPvpLose;

  /// Pays or shows the gifts, then opens.
  void _Init(bool isWin);

  void _OnClickBuyIAP();
  /// The bought retry's grant: the same challenge is fought again at once.
  void OnCallbackSuccessBuyIAP();
  void _OnClickClose();

 private:
  void Build() override;
  void OnWin();
  void OnLose();
};

}  // namespace brawlora
