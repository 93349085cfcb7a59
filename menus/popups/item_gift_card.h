// One card of the pick-a-card screen that follows a PvP match. It only shows its states; the screen decides on them.
#pragma once

#include "foundation/data/enums.h"
#include "foundation/ui/form_base.h"

namespace brawlora {

class ItemGiftCard : public Component {
 public:
  /// The card's place.
  int IDCard = 0;
  TypeCardGiftBox typeCard = TypeCardGiftBox::Coin;
  int valueGfit = 0;
  Ref<Button> btnClick;

  /// A card of 150 by 200, which is stored in `card` when the view is attached.
  static View Make(Ref<ItemGiftCard>& card, Handler onClick);

  /// Face up, and not to be pressed.
  void _Init(TypeCardGiftBox type, int value, int idCard);
  /// Face down, to be picked.
  void OnHide();
  /// Marks it as costing a video.
  void OnShowVideo();
  /// Face up and taken.
  void OnGifted();

 private:
  Ref<GameObject> imgNotOpen;
  Ref<GameObject> objGiftCoin;
  Ref<GameObject> objGiftPvp;
  Ref<Label> txtGift;
  Ref<GameObject> objVideo;
  Ref<GameObject> objDone;
  Ref<GameObject> objImgSelected;
};

}  // namespace brawlora
