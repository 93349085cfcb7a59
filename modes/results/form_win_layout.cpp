/*
 * Lays out the victory screen and binds the refs that `FormWin` works with. The tree is put
 * together from named pieces, the heading, rewards, double-coin row and buttons, which are mounted
 * as one popup at the end. What depends on the mode or on a bonus is built in every case; `Open`
 * and the bonus callbacks then switch it on or off.
 */
#include "engine/ui/label.h"
#include "foundation/ui/kit.h"
#include "menus/shop/localize_price.h"
#include "modes/results/form_win.h"
#include "modes/results/result_layout.h"

namespace brawlora {

void FormWin::Build() {
  // Needed only while building: it catches the label of the purchase button so that the price can
  // be filled in below.
  Ref<Label> price;
  // The versus caption and the missions take no room when hidden, so the rest closes up outside the story.
  const View heading =
      Column(theme::kGapSmall, {
                                   kit::Text("", theme::kTitle).Bind(txtLevel).Bind(objTxtLevel),
                                   kit::Text(Caption{"results.versus"}, theme::kTitle).Bind(objTxtVersus).Hidden(),
                                   kit::Text("", theme::kBody.Sized(20)).Bind(txtTitlePass).Width(560),
                               });
  // The pills for a paid bonus and for a new record start hidden and are shown when the bonus is
  // paid or the record falls. The gift and subscription buttons start hidden as well, until the
  // win count or the missing subscription calls for them.
  const View rewards = Column(
      theme::kGapSmall,
      {
          results::Figure(Key::RewardCoin, "coin", txtCoin,
                          {kit::Button(Tone::Video, "video", "x2", HANDLER(_OnClickWatchAdsX2), theme::kSmallButton)
                               .Bind(objX2Watch)
                               .With<kit::Pulse>(),
                           kit::Pill(Caption{"results.doubled"}, theme::kGreen).Bind(objX2Done).Hidden(),
                           kit::Pill(Caption{"results.subscriberBonus"}, theme::kViolet).Bind(objX2VipSub).Hidden()}),
          results::Figure(Key::DamagePerSecond, "bolt", txtScore,
                          {kit::Pill(Caption{"results.newRecord"}, theme::kRed).Bind(objNewRecord).Hidden()}),
          kit::Button(Tone::Video, "gift", Caption{"results.mysteryGift"}, HANDLER(_OnClickOpenRewardRd), {300, 60})
              .Bind(popupGiftRandom)
              .Hidden(),
          // The subscription doubles this win too.
          kit::Button(Tone::Purchase, "crown", Key::GodMember, HANDLER(_OnClickShowSub), {300, 60})
              .Bind(objPackSub)
              .Hidden(),
      });
  // The pack doubles every win from now on, this one included. It sits under the missions, where the column has room.
  const View doubleCoins =
      Row(theme::kGap,
          {kit::Text(Key::DoubleCoinPack, theme::kOverline),
           kit::Button(Tone::Purchase, "coin", "", HANDLER(_OnClickBuyIAPDoubleCoin), {260, 60}).Bind(price)})
          .AlignItems(Align::Center)
          .Bind(objBuyDoubleCoin);
  // Home suits every mode. Of the other four, `Open` shows Upgrade and Next, or in versus the
  // versus menu and Rematch, so three buttons are seen at a time.
  const View buttons =
      Row(theme::kGap,
          {
              kit::Button(Tone::Secondary, "home", Key::Home, HANDLER(_OnClickHome)),
              kit::Button(Tone::Secondary, "up", Key::Upgrade, HANDLER(_OnClickUpgrade)).Bind(objbtnUpgrade),
              kit::Button(Tone::Secondary, "swords", Key::VersusMenu, HANDLER(_OnClickVerusMenu)).Bind(objbtnVerusMenu),
              kit::Button(Tone::Primary, "retry", Key::Rematch, HANDLER(_OnClickRematch)).Bind(objbtnRematch),
              kit::Button(Tone::Primary, "next", Key::Next, HANDLER(_OnClickNext)).Bind(objbtnNext).With<kit::Pulse>(),
          });

  // Must follow the building of `doubleCoins`, because `price` is empty until the button there has
  // bound it. The button's own text is blank until this call.
  LocalizePrice::On(*price).Show(IAP_Product::brw_doublecoin);

  MountPopup(Column(
      theme::kGap,
      {
          results::Headline(Caption{"results.victory"}, true),
          kit::Panel(
              {Row(theme::kGapLarge,
                   {
                       Column(theme::kGap, {heading, results::TopStars(objGridStarTop, arrStarOnTop),
                                            results::MissionList(objGridStar, arrStarsOn, arrTxtMission), doubleCoins}),
                       rewards,
                   })
                   .AlignItems(Align::Start)},
              theme::kGap)
              .Padding(theme::kGapLarge),
          buttons,
      }));
}

}  // namespace brawlora
