/*
 * Keeps one label's price in step with the store: it looks the product up by name in the store's
 * list and writes the store's price if the row has one, or else the text that Localized gives. The
 * pair isLocalized and localizedProduct_ remembers which product's price was written, so repeated
 * calls cost little.
 */
#include "menus/shop/localize_price.h"

#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "online/store/cc_iap.h"

namespace brawlora {

// Reuses the label's component, so calling it again for the same label changes the product instead
// of adding a second writer.
LocalizePrice& LocalizePrice::On(Label& label) {
  if (LocalizePrice* price = label.Owner().Get<LocalizePrice>()) return *price;
  return label.Owner().Add<LocalizePrice>();
}

void LocalizePrice::Show(IAP_Product product) {
  idProduct = product;
  OnSetLocalize(false);
}

void LocalizePrice::OnEnable() {
  if (isOnable && !(isLocalized && localizedProduct_ == idProduct)) OnSetLocalize(false);
}

Label* LocalizePrice::Text() {
  if (!localizePrice) {
    if (Label* label = Owner().Get<Label>()) localizePrice = Ref(*label);
  }
  return localizePrice.Get();
}

void LocalizePrice::OnSetLocalize(bool isChangeAnyTime) {
  // The flag speaks only of the product that it was set for: a label given another product looks again.
  if (!isChangeAnyTime && isLocalized && localizedProduct_ == idProduct) return;
  CC_IAP* store = CC_IAP::current.Get();
  if (!store) return;
  const std::string_view name = NameOf(idProduct);
  const auto row = std::ranges::find(store->idProductIAP, name, &CC_IAP::IdProduct::idProd);
  // A product that the store does not list leaves the label and the flags as they were.
  if (row == store->idProductIAP.end()) return;
  if (row->isLocalized) {
    isLocalized = true;
    localizedProduct_ = idProduct;
    if (Label* label = Text()) label->SetText(row->price);
    return;
  }
  // The store has no price for this row yet: the flag is cleared so that a later call looks again.
  isLocalized = false;
  store->LocalizedPrice();
  Retrieve();
}

void LocalizePrice::Retrieve() {
  CC_IAP* store = CC_IAP::current.Get();
  Label* label = Text();
  if (!store || !label) return;
  label->SetText(store->Localized(NameOf(idProduct)));
}

}  // namespace brawlora
