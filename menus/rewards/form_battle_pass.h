// The pass turns the story's stars into gifts: at each of its levels one for everybody and one for members.
#pragma once

#include "foundation/data/rewards.h"
#include "foundation/ui/form_base.h"
#include "menus/rewards/prize.h"

namespace brawlora {

class ItemBattlePass;

class FormBattlePass : public FormBase {
 public:
  static Prize PrizeOf(const GiftDataPass& gift);

  void Open() override;
  void Close() override;
  /// The membership has been paid for. It is granted once on a device.
  void PurchaseSuccess();

 private:
  void Build() override;
  View ProgressPanel();
  View Tracks();
  void _Init();
  void _OnClickGiftFree(int level);
  void _OnClickGiftGlory(int level);
  void _OnClickGoPlay();
  void _OnClickBuyBattlePass();
  void _OnClickOk();
  void TakeGift(int level, bool isFree);
  void AddGift(const GiftDataPass& gift);
  void OnShowPopupNeedMember();

  std::vector<Ref<ItemBattlePass>> arrItemBattlePass;
  /// The level whose threshold the bar shows.
  int lvBattlePassCurrent = 0;
  Ref<ScrollView> scroll_;
  Ref<kit::BarWidget> imgFillAmount;
  Ref<Label> txtStarCondition;
  Ref<GameObject> objBtnBuy, objTxtYouBecomeMember, objPopupGiftDragonMember, objNeedBecomeMember;
  RoutineHandle noticeTimer_;
};

}  // namespace brawlora
