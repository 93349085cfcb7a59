// The stand-in store's purchase sheet: the product, its price and the plain word that no money is charged, with a
// button to confirm and one to cancel. It lies over everything, in both scenes, and runs on real time, since a
// purchase may start while the game's clock stands still. Scripts know it as "Store", and its buttons as
// "Store/confirm" and "Store/cancel".
#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/time/date_time.h"
#include "foundation/ui/form_base.h"

namespace brawlora {

class FormStoreSheet : public FormBase {
 public:
  static constexpr const char* kScreenName = "Store";

  /// What the sheet is asked to sell.
  struct Showing {
    std::string productId;
    /// The price as the store writes it.
    std::string price;
    /// The caption of the product's kind.
    std::string kind;
    std::string icon;
    Color color;
    /// For a subscription that is held already: it cannot be bought again until then.
    std::optional<DateTime> heldUntil;
  };

  /// The player confirmed the purchase.
  Callback onConfirm;
  /// The player cancelled it.
  Callback onCancel;

  void Show(const Showing& showing);
  /// After the confirmation, until the store has finished: neither button can be tapped then.
  void ShowProcessing();
  /// Puts the sheet away without a word to either callback.
  void Dismiss();
  bool IsShowing() const { return isOpened; }

  void _OnClickConfirm();
  void _OnClickCancel();

 private:
  void Build() override;

  Ref<Label> txtKind, txtProduct, txtPrice, txtStatus;
  Ref<Image> imgIcon;
  Ref<kit::Face> faceIcon;
  Ref<GameObject> objButtons, objConfirm, objProcessing;
  bool answered_ = false;
};

}  // namespace brawlora
