#include "menus/subscription/form_get_reward_sub.h"

#include "foundation/platform/presentation.h"

namespace brawlora {

void FormGetRewardSub::Open() {
  EnsureBuilt();
  const bool review = IsForReview();
  objBenefit->SetActive(!review);
  objGiftFreePvp->SetActive(!review);
  objBenefitReview->SetActive(review);
  // A bonus from an earlier purchase is not shown again with a later day's gift.
  if (!ishaveBonus) objBonusGift->SetActive(false);
  FormBase::Open();
}

void FormGetRewardSub::Close() {
  if (ishaveBonus) return;
  FormBase::Close();
}

void FormGetRewardSub::OnBonusGiftTry() {
  ishaveBonus = true;
  Run(IEShowBonus());
}

Routine FormGetRewardSub::IEShowBonus() {
  co_await Seconds(kBonusDelay);
  EnsureBuilt();
  objBonusGift->SetActive(true);
  ishaveBonus = false;
}

}  // namespace brawlora
