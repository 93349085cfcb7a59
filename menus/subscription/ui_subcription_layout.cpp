/*
 * Lays out the offer and binds the parts that `SubInit` shows, hides or fills. The state is not
 * decided here: both buy buttons, both benefit lists and the notices are all built, and `SubInit`
 * chooses among them afterwards.
 */
#include "engine/ui/label.h"
#include "foundation/ui/kit.h"
#include "menus/subscription/subscription_art.h"
#include "menus/subscription/ui_subcription.h"

namespace brawlora {
namespace {

constexpr float kWidth = 780;
constexpr float kGiftTile = 72;
constexpr Vec2 kBuyButton{360, 70};

}  // namespace

void UISubcription::Build() {
  // The binding is on the whole column, so the heading disappears together with the tiles in the
  // review presentation.
  const View gifts = Column(theme::kGapSmall,
                            {kit::Text(Key::TitleGiftEverydaySub, theme::kOverline), SubscriptionDailyGift(kGiftTile)})
                         .Bind(objGiftPvpFree);
  // The two buttons differ in caption but share `_SubClick`. The price labels start empty and lie
  // in one place; `SubInit` fills the one that goes with the button it shows.
  const View buy =
      Column(theme::kGapSmall,
             {kit::Button(Tone::Purchase, "crown", Key::TryForFree, HANDLER(_SubClick), kBuyButton).Bind(btnSubTrail),
              kit::Button(Tone::Purchase, "crown", Key::GodMember, HANDLER(_SubClick), kBuyButton).Bind(btnSub),
              Stack({kit::Text("", theme::kValue.Sized(20)).Bind(txtPriceTrial),
                     kit::Text("", theme::kValue.Sized(20)).Bind(txtPrice)}),
              kit::Text(Key::YoureInFreeTrialPeriod, theme::kNote).Bind(txtNotifyTrial),
              kit::Text(Key::Then, theme::kNote).Bind(txtNotify),
              kit::Pill(Key::LimitTime, theme::kRed).Bind(objLimitedTime)});
  // The payment note is held to 780 - 80 = 700, narrower than the frame around it.
  MountPopup(kit::PopupFrame(
      {.title = Key::GodMember, .onClose = HANDLER(_CloseClick), .width = kWidth, .ribbon = theme::kViolet},
      {kit::Text(Key::GodMemberBenefits, theme::kHeading.Sized(22)),
       Stack({SubscriptionBenefits().Bind(objBenefit), SubscriptionBenefitsReview().Bind(objBenefitReview)}), gifts,
       buy, kit::Text(Key::DesPaymentAutoCharge, theme::kNote.Sized(13)).Width(kWidth - 80),
       Row(theme::kGapLarge, {kit::LinkButton(Key::TermsOfService, HANDLER(_TermsOfServiceClick)),
                              kit::LinkButton(Key::PrivacyPolicy, HANDLER(_PrivacyPolicyClick))})}));
}

}  // namespace brawlora
