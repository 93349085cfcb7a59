// The reward screen of the weekly subscription: the gift of the day and, after a first purchase, the trial bonus that
// joins it a moment later. The menu and the battle each have one.
#pragma once

#include "foundation/ui/form_base.h"

namespace brawlora {

class FormGetRewardSub : public FormBase {
 public:
  /// The trial bonus joins the screen this long after it was given.
  static constexpr float kBonusDelay = 0.8f;

  void Open() override;
  /// Ignored while the trial bonus is on its way.
  void Close() override;

  /// Shows the trial bonus after `kBonusDelay`; the screen stays until then.
  void OnBonusGiftTry();

  bool ishaveBonus = false;

 private:
  void Build() override;
  Routine IEShowBonus();

  Ref<GameObject> objBonusGift;
  Ref<GameObject> objBenefit;
  Ref<GameObject> objBenefitReview;
  Ref<GameObject> objGiftFreePvp;
};

}  // namespace brawlora
