// Shows the store's price of one product on a label. Every screen that sells a product puts one on its price text:
// until the store has told its prices the catalogue's own text is shown, and the store's replaces it once it is known.
//
// A label whose product is chosen at run time is given `idProduct` and then `OnSetLocalize(false)`; one whose product
// is fixed refreshes itself each time it is shown. A label never keeps the price of the product it showed before.
#pragma once

#include "engine/scene/component.h"
#include "foundation/data/enums.h"
#include "foundation/prelude.h"

namespace engine {
class Label;
}

namespace brawlora {

class LocalizePrice : public Component {
 public:
  IAP_Product idProduct = IAP_Product::None;
  /// Refresh whenever the label is shown.
  bool isOnable = true;
  /// The store's own price of `idProduct` is on the label.
  bool isLocalized = false;

  /// The component of that label, added if it has none.
  static LocalizePrice& On(Label& label);
  /// Chooses the product and shows its price.
  void Show(IAP_Product product);

  /// Does nothing when the store's price of the product is already shown, unless `isChangeAnyTime`.
  void OnSetLocalize(bool isChangeAnyTime);
  /// Shows the catalogue's text of the product, or nothing.
  void Retrieve();

 protected:
  void OnEnable() override;

 private:
  Label* Text();

  Ref<Label> localizePrice;
  /// The product whose store price `isLocalized` speaks of.
  IAP_Product localizedProduct_ = IAP_Product::None;
};

}  // namespace brawlora
