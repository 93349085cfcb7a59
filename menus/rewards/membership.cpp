#include "menus/rewards/membership.h"

#include "foundation/localization/key.h"
#include "foundation/player/variable_system.h"
#include "foundation/ui/kit.h"

namespace brawlora {

bool GrantMembership() {
  // A restored purchase, or a second shop, finds it granted already.
  if (VariableSystem::Restore_DragonMember) return false;
  VariableSystem::IsVipBattlePass = true;
  VariableSystem::IsRemoveAds = true;
  VariableSystem::Restore_DragonMember = true;
  return true;
}

View MembershipBenefits() {
  Views rows;
  // The review presentation, whose offer this is, has no pass to open nor a PvP name to change: a member there has no
  // ads and a doubled play-time gift.
  for (const Key benefit : {Key::DesBenifitDragon3, Key::DesBenifitDragon4}) {
    rows.push_back(
        Row(10, {kit::Icon("tick_green", 28), kit::Text(benefit, theme::kBody.Sized(19).Left()).Grow()}).FillWidth());
  }
  return Column(8, rows).AlignItems(Align::Start).FillWidth();
}

View MembershipWelcome(Handler onOk) {
  return kit::Veil({kit::Panel({kit::Ribbon(Key::DragonMember, 380, theme::kGold),
                                Stack({kit::Rays(220), kit::Icon("vip", 120)}),
                                kit::Text(Key::TitleYouAreMemeber, theme::kHeading.Sized(26)),
                                kit::Button(Tone::Primary, Key::Get, std::move(onOk))},
                               theme::kGap)
                        .Padding({32, 24})
                        .Width(520)})
      .Fill()
      .BlockTouches()
      .Hidden();
}

}  // namespace brawlora
