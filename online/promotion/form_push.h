// The cross-promotion popup of the battle scene: the promoted game's icon and name, and coins for opening its store
// page. The win and lose screens offer it now and then, by the rule of `OfferAfterResult`; the game it shows is the
// one that the served configuration names.
#pragma once

#include "foundation/ui/form_base.h"

namespace brawlora {

class FormPush : public FormBase {
 public:
  /// Results between two offers, at the least.
  static constexpr int kResultsBetweenOffers = 3;
  /// The first run never offers it.
  static constexpr int kFirstLaunchOffered = 2;

  Ref<Image> imgPush;
  Ref<Label> txtPush, txtCoin;

  /// Opens only when the configuration gives the promoted game a web icon.
  void _InitPush();
  /// Pays the coins and opens the promoted game's page.
  void _OnClickDownload();
  /// The coins that the configuration offers, none when it names a negative amount: a reward never takes coins.
  static int Reward();

  /// What the win and lose screens do after each result: count it, and offer the popup when enough results have
  /// passed since the last offer, from the second launch on, once a run, while the rating popup is not open, when
  /// the configuration turns offers on and the promoted game is not yet marked as fetched.
  static void OfferAfterResult();

 private:
  void Build() override;
};

}  // namespace brawlora
