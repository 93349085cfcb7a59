// The soul manager's tab of free souls: a tile for each tier, under the count that the player holds.
#pragma once

#include "foundation/ui/form_base.h"

namespace brawlora {

class ItemSoulFreeShop;

class FormFreeSoul : public FormBase {
 public:
  void Open() override;
  void SetCountItems();
  /// By tier.
  const std::vector<Ref<ItemSoulFreeShop>>& Items() const { return arrItems; }

 private:
  void Build() override;
  /// The tile's button, by its tier, so that it is known by this screen's name.
  void _OnClickWatch(int tier);

  std::vector<Ref<Label>> txtCountItems;
  std::vector<Ref<ItemSoulFreeShop>> arrItems;
};

}  // namespace brawlora
