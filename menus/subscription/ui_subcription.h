// The offer of the weekly subscription: what it gives, its price, and the button that buys it, with a free trial for a
// player who has never had the trial bonus. The menu and the battle each have one.
#pragma once

#include "foundation/ui/form_base.h"

namespace brawlora {

class UISubcription : public FormBase {
 public:
  static constexpr const char* subID = "brw_vipweekly";
  /// The settings that hold the two links of the fine print.
  static constexpr const char* kTermsSetting = "terms_of_service_url";
  static constexpr const char* kPrivacySetting = "privacy_policy_url";

  /// Opens it, set up for this player.
  virtual void Init();

 protected:
  virtual void _SubClick();
  virtual void _CloseClick();
  virtual void _TermsOfServiceClick();
  virtual void _PrivacyPolicyClick();

 private:
  void Build() override;
  void SubInit();

  Ref<GameObject> btnSubTrail;
  Ref<Label> txtPriceTrial;
  Ref<GameObject> btnSub;
  Ref<Label> txtPrice;
  Ref<GameObject> objBenefit;
  Ref<GameObject> objGiftPvpFree;
  Ref<GameObject> objBenefitReview;
  Ref<GameObject> txtNotify;
  Ref<GameObject> txtNotifyTrial;
  Ref<GameObject> objLimitedTime;
};

}  // namespace brawlora
