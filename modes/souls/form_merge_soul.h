// The merge tab: two souls of a tier become one of the next with the tier's chance, and a failed attempt costs one
// soul. A fast merge makes every attempt that the souls held allow, at once. The result popup reports either.
#pragma once

#include <vector>

#include "foundation/data/rewards.h"
#include "foundation/ui/form_base.h"

namespace brawlora {

class ItemSoulCombine;
class ItemSoulMerge;

/// What a merge gave: a success or a failure, and, after a fast merge that had both, the failures as a second page.
class PopupMergeResult : public FormBase {
 public:
  static constexpr float kOkDelay = 2;

  void _Init(bool isSuccess, SoulsID soulsID, int countMain, bool isHaveFailAttach = false,
             SoulsID soulsAttach = SoulsID::Soul1, int countAttach = 0);
  void Open() override;
  void _OnClickReceived();

 private:
  void Build() override;
  Routine IEShowOk();

  bool isAttach = false;
  SoulsID soulsIDAttach = SoulsID::Soul1;
  int countAttach = 0;
  RoutineHandle showOk_;
  Ref<GameObject> objMergeSuccess, objMergeFailed, btnOk, objCard_;
  Ref<Image> imgItemMains;
  Ref<Label> txtCountItemMain;
};

class FormMergeSoul : public FormBase {
 public:
  void Open() override;
  void _OnClickChooseItem(int tile);
  void _OnClickMergeNormal();
  void _OnClickMergeFast();

  Ref<PopupMergeResult> popupMergeResult;

 private:
  void Build() override;
  void _Init();
  void GenSoulsHave();
  void OpenPopupNotSouls(int tier);
  void _OnClickCloseNotEnough();
  /// Draws one attempt: true on a success.
  bool Attempt() const;
  void Refresh();

  bool isCombine = false;
  int idItemSelected = -1;
  SoulsID soulsMergeCurrent = SoulsID::Soul1;
  SoulsID soulsResult = SoulsID::Soul2;
  int soulsAdd = 0;
  float probabilityCur = 0;

  std::vector<ItemSoulPack> lstItemData;
  std::vector<Ref<ItemSoulMerge>> arrItemSouls;
  Ref<ItemSoulCombine> itemCombine1, itemCombine2, itemResult;
  Ref<Label> txtProbability, txtMaxMerge, txtInforNotEnoughSoul1, txtInforNotEnoughSoul2;
  Ref<GameObject> popupNotEnoughPiece, objEmpty_;
};

}  // namespace brawlora
