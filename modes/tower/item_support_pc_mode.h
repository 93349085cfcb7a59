// A support item's tile: its picture, its title and, on the larger tiles, what it does. The item picker's tiles can
// be marked as the chosen one.
#pragma once

#include "foundation/ui/form_base.h"
#include "modes/tower/data_tower_mode.h"

namespace brawlora {

class ItemSupportPCMode : public Component {
 public:
  ItemPCMode item{};
  Ref<Image> imgIcon;
  Ref<Label> txtItem;
  /// Both optional.
  Ref<Label> txtDes;
  Ref<GameObject> objSelected;

  /// Shows the pool's row of that item, unmarked.
  void _Init(ItemPCMode shown);
  void OnSelected() const;
  void OnDeselected() const;

  /// The small tile of the continue popup, or the large one of the picker, with the handler that a tap calls. Each
  /// points `tile` at its component.
  static View Small(Ref<ItemSupportPCMode>& tile);
  static View Large(Ref<ItemSupportPCMode>& tile, Handler onTap);
};

/// The item's title or description in the language in force; the review presentation says "Mana" for "Ki".
std::string ItemText(Key key);

}  // namespace brawlora
