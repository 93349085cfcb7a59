/*
 * Builds the reward popup and binds the four parts that `Open` and `IEShowBonus` later switch on
 * and off. The two benefit lists are stacked in one place, since `Open` shows one or the other.
 */
#include "foundation/ui/kit.h"
#include "menus/subscription/form_get_reward_sub.h"
#include "menus/subscription/subscription_art.h"

namespace brawlora {
namespace {

constexpr float kWidth = 760;
constexpr float kGiftTile = 80;
constexpr float kBonusTile = 72;
constexpr float kCrown = 52;

}  // namespace

void FormGetRewardSub::Build() {
  // The bonus column starts hidden until `IEShowBonus` reveals it. Both the frame's close and the
  // Get button call `Close`, which does nothing while `ishaveBonus` is set.
  MountPopup(kit::PopupFrame(
      {.title = Key::GodMember, .onClose = HANDLER(Close), .width = kWidth, .ribbon = theme::kViolet},
      {Row(theme::kGapSmall,
           {kit::Icon("crown", kCrown), kit::Text(Key::TitleGiftEverydaySub, theme::kHeading.Sized(24))}),
       SubscriptionDailyGift(kGiftTile).Bind(objGiftFreePvp),
       Stack({SubscriptionBenefits().Bind(objBenefit), SubscriptionBenefitsReview().Bind(objBenefitReview)}),
       Column(theme::kGapSmall,
              {kit::Text(Key::BonusGiftTrailSub, theme::kOverline), SubscriptionTrialGift(kBonusTile)})
           .Bind(objBonusGift)
           .With<kit::Pulse>()
           .Hidden(),
       kit::Button(Tone::Primary, Key::Get, HANDLER(Close))}));
}

}  // namespace brawlora
