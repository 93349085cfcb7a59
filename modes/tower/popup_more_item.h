// The second item of a floor, for a video: it shows the item that was drawn for it and, once it is taken, that it is
// on; its fight button starts the floor either way.
#pragma once

#include "foundation/ui/form_base.h"
#include "modes/tower/data_tower_mode.h"

namespace brawlora {

class PopupMoreItem : public FormBase {
 public:
  ItemPCMode itemCurrent{};

  void _Init(ItemPCMode item);
  void _OnClickWatchAds();
  /// The video was watched: the item is the hero's.
  void CallbackWatchAds();
  void _OnClickFight();

 private:
  void Build() override;

  Ref<Image> imgItem;
  Ref<Label> txtTitleItem, txtDesItem;
  Ref<GameObject> objBtnAds, objTxtReady, objTxtTitleDefault, objSelected;
};

}  // namespace brawlora
