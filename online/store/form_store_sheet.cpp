/*
 * Fills the purchase sheet for one product and turns the player's taps into a single answer. Show
 * arms the sheet, and the first tap on either button disarms it through answered_, so a second tap
 * does nothing until the next Show. Confirming keeps the sheet open in its processing state until
 * Dismiss closes it, while cancelling closes it at once.
 */
#include "online/store/form_store_sheet.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/ui/kit.h"

namespace brawlora {

void FormStoreSheet::Show(const Showing& showing) {
  EnsureBuilt();
  answered_ = false;
  kit::Words(Caption{showing.kind}).ShowOn(*txtKind);
  txtProduct->SetText(showing.productId);
  txtPrice->SetText(showing.price);
  imgIcon->SetPicture(Picture(showing.icon));
  faceIcon->SetAccent(showing.color);
  if (showing.heldUntil) {
    // The date as the calendar writes it, the same in every language.
    kit::Words(Caption{"store.held"}).Replace("{date}", showing.heldUntil->ToString().substr(0, 10)).ShowOn(*txtStatus);
  } else {
    kit::Words(Caption{"store.free"}).ShowOn(*txtStatus);
  }
  // A subscription still held leaves only the cancel button to tap.
  objConfirm->SetActive(!showing.heldUntil);
  objButtons->SetActive(true);
  objProcessing->SetActive(false);
  Open();
}

void FormStoreSheet::ShowProcessing() {
  objButtons->SetActive(false);
  objProcessing->SetActive(true);
}

void FormStoreSheet::Dismiss() {
  // Marks the sheet as answered first, so that a tap arriving while it closes reaches neither
  // callback.
  answered_ = true;
  if (isOpened) Close();
}

void FormStoreSheet::_OnClickConfirm() {
  if (std::exchange(answered_, true)) return;
  ShowProcessing();
  if (onConfirm) onConfirm();
}

void FormStoreSheet::_OnClickCancel() {
  if (std::exchange(answered_, true)) return;
  Close();
  if (onCancel) onCancel();
}

}  // namespace brawlora
