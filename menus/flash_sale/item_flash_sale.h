// One of the flash sale's three hero offers: the hero dancing in the air, the normal and the sale price, and two
// counters, the buyers so far and the chances left. The counters are worked out from the time left and the day's
// factors, not from real sales; they fall through the slot's thresholds, and the last threshold sells the offer out.
// A sold-out or owned offer wears a mark that covers its buy button.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/data/enums.h"
#include "foundation/localization/key.h"
#include "foundation/prelude.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace brawlora {

class FighterFigure;
class FormFlashSale;
class LocalizePrice;

class ItemFlashSale : public Component {
 public:
  /// The slot's number, 0 to 2.
  int ID = 0;
  IAP_Product iapProductNormal = IAP_Product::None;
  IAP_Product iapProductSale = IAP_Product::None;
  /// Always the sale product: the one that a tap buys.
  IAP_Product iapCurrent = IAP_Product::None;
  HeroID indexHero = 0;
  /// The chances left, and the buyers shown.
  int countBoughtPack = 0;
  float countBought = 0;
  /// False once sold out or owned, for as long as the slot lives.
  bool isAvailable = true;
  std::string nameHero;

  Ref<FormFlashSale> formFlashSale;
  Ref<Label> txtNameHero, txtCountBought, txtCanBuy, txtSoldOut;
  Ref<GameObject> objSoldOut;
  /// A padlock on a sold-out offer, a tick on an owned one.
  Ref<Image> imgSoldOut;
  Ref<FighterFigure> skeletonGraphic;
  Ref<LocalizePrice> localPrice, localPriceOld;

  // The slot's settings.
  int moreAddTime = 0;
  int moreTimeCheckNotify = 0;
  std::vector<int> lstTimeChange;

  void Init(IAP_Product normal, IAP_Product sale, HeroID hero, bool isSetName);
  void OnSetPrice(bool isOnSale);
  void _OnClickBuy();
  void OnSoldOut();
  void OnOwned();
  /// The counters and the notice, each tick, from the seconds left and the first of the day's factors.
  void OnCheckPointChange(int seconds, float valueRd);

 private:
  void MarkUnavailable(Key text, const char* icon);
};

}  // namespace brawlora
