// The pieces of the merge and split tabs: a grid tile for a tier the player holds, and the slots that show what goes
// in and what comes out.
#pragma once

#include <vector>

#include "foundation/data/rewards.h"
#include "foundation/ui/form_base.h"

namespace brawlora {

/// Tiles are filled by position, so a tile's index is not its tier.
class ItemSoulMerge : public Component {
 public:
  bool isHaveItem = false;
  SoulsID ID = SoulsID::Soul1;
  int countItem = 0;
  Ref<GameObject> objItem;
  Ref<Image> imgItem;
  Ref<Label> txtNameSoul, txtCountItem;
  Ref<GameObject> objSelected;

  void OnShow(SoulsID soul, int count);
  void OnHide();
  /// The count that the tile shows while it is chosen: what would be left.
  void ShowCount(int count);
};

class ItemSoulCombine : public Component {
 public:
  SoulsID soulsId = SoulsID::Soul1;
  Ref<Label> txtNameItem;
  Ref<GameObject> objItem;
  Ref<Image> imgItem;
  Ref<GameObject> objNothave;

  void OnCheckCombine(SoulsID soul);
  void OnClear();
};

/// The tiers held, in tier order.
std::vector<ItemSoulPack> SoulsHeld();
/// Shows `held` on the tiles, the rest empty.
void FillTiles(const std::vector<Ref<ItemSoulMerge>>& tiles, const std::vector<ItemSoulPack>& held);

/// A grid of `count` tiles, each calling `choose` with its index.
View SoulGrid(std::vector<Ref<ItemSoulMerge>>& tiles, const std::function<Handler(int)>& choose);
/// A slot, empty until it is given a tier.
View SoulSlot(Ref<ItemSoulCombine>& slot, float size = 120);

}  // namespace brawlora
