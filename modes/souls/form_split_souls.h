// The split tab: one soul of a tier becomes two of the tier below, always, one at a time or all at once.
#pragma once

#include <vector>

#include "foundation/data/rewards.h"
#include "foundation/ui/form_base.h"

namespace brawlora {

class ItemSoulCombine;
class ItemSoulMerge;

class FormSplitSouls : public FormBase {
 public:
  void Open() override;
  void _OnClickChooseItem(int tile);
  /// One soul when `isNormal`, else every soul of the tier.
  void _OnClickSplit(bool isNormal);

 private:
  void Build() override;
  void _Init();
  void GenSoulsHave();

  bool isSplit = false;
  int idItemSelected = -1;
  SoulsID soulsMergeCurrent = SoulsID::Soul2;
  SoulsID soulsResult = SoulsID::Soul1;
  int soulsAdd = 0;

  std::vector<ItemSoulPack> lstItemData;
  std::vector<Ref<ItemSoulMerge>> arrItemSouls;
  Ref<ItemSoulCombine> itemCombine, itemResult1, itemResult2;
  Ref<Label> txtMaxMerge;
  Ref<GameObject> objEmpty_;
};

}  // namespace brawlora
