/*
 * Sets up the offer each time it is opened and passes its clicks on to the store or the browser.
 * `Init` opens the screen, then `SubInit` picks the list of benefits by presentation and the buy
 * button by whether the trial has been used.
 */
#include "menus/subscription/ui_subcription.h"

#include "engine/core/log.h"
#include "engine/services/device.h"
#include "engine/services/settings.h"
#include "engine/ui/label.h"
#include "foundation/localization/localize.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/presentation.h"
#include "foundation/player/variable_system.h"
#include "online/store/cc_iap.h"

namespace brawlora {
namespace {

// With no `CC_IAP` the price is left empty, and the text is just the slash and the word for week.
std::string PricePerWeek() {
  const std::string price = CC_IAP::current ? CC_IAP::current->Localized(UISubcription::subID) : std::string();
  return price + "/" + Localize(Key::Week);
}

// A missing or empty setting is logged, and nothing is opened.
void OpenLink(const char* setting) {
  const std::string address = Settings::Get(setting);
  if (address.empty()) {
    Log::Warning("no link to open: the setting \"{}\" is missing", setting);
    return;
  }
  OpenUrl(address);
}

}  // namespace

void UISubcription::Init() {
  Open();
  SubInit();
}

void UISubcription::SubInit() {
  EnsureBuilt();
  // Everything optional is hidden first, because the trial flag may have changed since the last
  // visit; below, exactly one of the two buy buttons comes back.
  for (const Ref<GameObject>& hidden : {btnSubTrail, btnSub, txtNotify, txtNotifyTrial, objLimitedTime}) {
    hidden->SetActive(false);
  }
  const bool review = IsForReview();
  objBenefit->SetActive(!review);
  objGiftPvpFree->SetActive(!review);
  objBenefitReview->SetActive(review);
  // The store reports no record of a running trial, so the screen always offers a new week.
  if (VariableSystem::IsSubcriptionTrialed) {
    btnSub->SetActive(true);
    txtPrice->SetText(PricePerWeek());
  } else {
    btnSubTrail->SetActive(true);
    txtPriceTrial->SetText(Localize(Key::ThreeDayFreeThen) + " " + PricePerWeek());
  }
}

void UISubcription::_SubClick() {
  PlaySoundClick();
  // Both buy buttons end here and ask for the same weekly product. Nothing is granted at this
  // point.
  if (CC_Interface::current) CC_Interface::current->PurchaseItem(IAP_Product::brw_vipweekly);
}

void UISubcription::_CloseClick() {
  PlaySoundClick();
  Close();
}

void UISubcription::_TermsOfServiceClick() {
  PlaySoundClick();
  OpenLink(kTermsSetting);
}

void UISubcription::_PrivacyPolicyClick() {
  PlaySoundClick();
  OpenLink(kPrivacySetting);
}

}  // namespace brawlora
