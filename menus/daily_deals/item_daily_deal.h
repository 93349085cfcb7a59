// One deal of the day: an amount of souls of one tier for the price of a soul pack.
#pragma once

#include "engine/draw/picture.h"
#include "engine/scene/component.h"
#include "foundation/data/enums.h"
#include "foundation/prelude.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace brawlora {

class LocalizePrice;

class ItemDailyDeal : public Component {
 public:
  int countItem = 0;
  /// From 1.
  int idSoul = 1;
  Ref<LocalizePrice> localPrice;
  IAP_Product iapProduct = IAP_Product::None;
  Ref<Label> txtTitleSoul, txtCountItem;
  Ref<Image> imgItem;

  void SetPrice(IAP_Product product);
  void SetTitle(int soul);
  void SetCountItem(int count);
  void SetImageItem(const Picture& sprite);
};

}  // namespace brawlora
