// The daily challenge's entry in the menu: today's challenger, what a win pays, and the way in. The day's first
// attempt is free; after a loss the same fight can be bought, and the bought entry makes the hero stronger. It opens by
// itself once a day, from the main menu's button while the challenge is still to be won, and from the review
// presentation's two raid-boss buttons.
#pragma once

#include "foundation/ui/form_base.h"

namespace brawlora {

class FighterFigure;
class LocalizePrice;

class PopupDaillyChallenge : public FormBase {
 public:
  Ref<GameObject> objForFree, objForPay;
  /// The marks of the bought entry's boost.
  Ref<GameObject> labelX2_1, labelX2_2;
  Ref<Label> txtCoin, txtCoinPvp;
  Ref<GameObject> objGiftCoinPvp;
  /// The store's price of the entry on sale, on the bought entry's button.
  Ref<LocalizePrice> localizePrice;

  void Open() override;
  void Close() override;

  /// The free entry, and what a bought one leads to: on to the hero pick.
  void _OnClickAccept();
  void _OnBuyIAP();
  /// The purchase's grant.
  void OnSuccessIAP();
  void _OnClickClose();

 private:
  void Build() override;
  void ShowChallenger();

  Ref<FighterFigure> figure_;
  Ref<Label> txtChallenger_;
};

}  // namespace brawlora
