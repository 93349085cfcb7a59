// The pass turns the story's stars into gifts: at each of its levels one for everybody and one for members. The
// membership is one purchase, which also removes the ads, doubles the play-time gifts and makes renaming free.
#pragma once

#include "foundation/data/rewards.h"
#include "foundation/ui/form_base.h"

namespace brawlora {

class ItemBattlePass;

class FormBattlePass : public FormBase {
 public:
  static constexpr const char* kFreeTakenKey = "keyGetFreeBattlePass";
  static constexpr const char* kGloryTakenKey = "keyGetGloryBattlePass";

  void Open() override;
  void Close() override;
  /// The membership has been paid for. It is granted once on a device.
  void PurchaseSuccess();
  /// Grants one gift, and shows it.
  static void AddGift(TypeUnlock typeGift, int value, SoulsID idSouls, int idHero);

  void _OnClickGiftFree(int level);
  void _OnClickGiftGlory(int level);
  void _OnClickGoPlay();
  void _OnClickBuyBattlePass();

  /// The level whose threshold the bar shows.
  int lvBattlePassCurrent = 0;

 private:
  void Build() override;
  View ProgressPanel();
  View Tracks();
  void _Init();
  void TakeGift(int level, bool isFree);
  void _OnClickOk();
  Routine OnShowPopupNeedMember();

  std::vector<Ref<ItemBattlePass>> arrItemBattlePass;
  Ref<kit::BarWidget> imgFillAmount;
  Ref<Label> txtStarCondition;
  Ref<GameObject> objBtnBuy, objTxtYouBecomeMember, objPopupGiftDragonMember, objNeedBecomeMember;
  RoutineHandle noticeTimer_;
};

}  // namespace brawlora
