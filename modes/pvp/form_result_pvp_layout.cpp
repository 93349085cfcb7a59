/*
 * Builds the result's popup and fills the Refs that `_Init` and the rating methods use without
 * testing them, which is why `_Init` calls `EnsureBuilt` before anything else. `BuildSide` makes
 * one contender's card and is used for both; `Build` puts the two cards around the rating panels,
 * adds the headlines and the closing button, and mounts the whole. What is visible at first is
 * provisional, since `_Init` and `Open` choose the title, the marks and the panels.
 */
#include "foundation/fighters/portrait.h"
#include "foundation/ui/kit.h"
#include "modes/pvp/form_result_pvp.h"
#include "modes/results/result_layout.h"

namespace brawlora {
namespace {

// Widths inside a card are taken from this one: the rewards get 360 - 80 = 280, their caption 260
// and the league's name 320, so a change here carries through to them.
constexpr Vec2 kSide{360, 500};
constexpr float kAvatar = 120, kFlag = 34, kFigureIcon = 30, kRateIcon = 54, kFlyingRate = 96;
constexpr float kMiddle = 300;

// The zero is a placeholder, and the number has a fixed width of 120 so that the icons stay in
// line whatever the amount.
View Figure(const kit::Art& icon, Ref<Label>& value, const theme::Type& type = theme::kValue) {
  return Row(theme::kGapSmall, {kit::Icon(icon, kFigureIcon), kit::Text("0", type.Left()).Bind(value).Width(120)});
}

}  // namespace

// `extra` receives the "x2" pill that stands beside the PvP coins. It is bound on the player's
// card only; for the opponent the argument is left untouched.
View FormResultPvp::BuildSide(Side& side, bool isPlayer, Ref<GameObject>& extra) {
  // Index 0 is the defeat and 1 the victory, as `_Init` indexes the pair with a bool. They share
  // one spot, and `_Init` leaves just one of them active.
  const View mark = Stack({kit::Pill(Caption{"results.defeat"}, theme::kGrey, 34).Bind(side.objSttResult[0]),
                           kit::Pill(Caption{"results.victory"}, theme::kGold, 34).Bind(side.objSttResult[1])});
  const View rewards = kit::Inset(
                           {
                               kit::Text(Key::Reward, theme::kOverline).Width(kSide.x - 100),
                               Figure("coin", side.txtRewardCoin),
                               isPlayer ? Row(theme::kGapSmall, {Figure("pvp_coin", side.txtPvpCoin),
                                                                 kit::Pill("x2", theme::kViolet).Bind(extra).Hidden()})
                                        : Figure("pvp_coin", side.txtPvpCoin),
                               Figure("trophy", side.txtPvpPoint),
                           },
                           theme::kGapSmall)
                           .Width(kSide.x - 80);
  // The card itself is bound as `imgFrame`, so `_Init` can recolour its accent to mark the winner,
  // while the blue or red given here tells the sides apart.
  return kit::Card(isPlayer ? theme::kBlue : theme::kRed,
                   {
                       mark,
                       Stack({FighterPortrait(kAvatar).Bind(side.imgAvt),
                              kit::Pill("VIP", theme::kGold).Bind(side.objVip).Hidden().Pin(Anchor::TopRight)})
                           .Size(kAvatar + 40, kAvatar),
                       Row(theme::kGapSmall,
                           {kit::Icon({}, kFlag).Bind(side.imgFlag),
                            kit::Text("", theme::kValue.Sized(24).Verbatim()).Bind(side.txtName).Width(250)}),
                       kit::Text("", theme::kNote).Bind(side.txtLeague).Width(kSide.x - 40),
                       Row(theme::kGapSmall,
                           {kit::Text(Key::BattlePower, theme::kNote), kit::Text("0", theme::kValue).Bind(side.txtPB)}),
                       rewards,
                       Row(theme::kGapSmall, {kit::Text(Key::WinRate, theme::kNote),
                                              kit::Text("0%", theme::kValue).Bind(side.txtWinRate)}),
                   },
                   theme::kGapSmall)
      .Bind(side.imgFrame)
      .Justify(Align::Center)
      .Size(kSide.x, kSide.y);
}

// Fills members of the form through `Bind`, so the lambdas take their label by reference, and the
// buttons' handlers call back into this form.
void FormResultPvp::Build() {
  const auto rateButton = [this](const char* icon, int type) {
    return kit::IconButton(Tone::Secondary, icon, HANDLER(_OnClickSelectRate, type), kRateIcon + 10);
  };
  const auto total = [](const char* icon, Ref<Label>& value) {
    return Row(theme::kGapSmall, {kit::Icon(icon, 30), kit::Text("0", theme::kValue).Bind(value)});
  };
  // The upper panel is bound because it disappears once the player has rated; the totals below it
  // stay. The numbers given to the buttons must match `RateType`, since they pick both the icon
  // that flies and the entry in `isRated`.
  const View middle =
      Column(theme::kGap,
             {
                 kit::Text("VS", theme::kDisplay),
                 kit::Inset({kit::Text(Caption{"pvpResult.rateOpponent"}, theme::kNote).Width(kMiddle - 40),
                             Row(theme::kGapSmall,
                                 {rateButton("like", 0), rateButton("dislike", 1), rateButton("report", 2)})},
                            theme::kGapSmall)
                     .Bind(objSelectTypeRate),
                 kit::Inset({kit::Text(Caption{"pvpResult.yourRatings"}, theme::kOverline),
                             Row(theme::kGap,
                                 {total("like", txtLike), total("dislike", txtDislike), total("report", txtReport)})},
                            theme::kGapSmall),
             })
          .Width(kMiddle);
  // Bound twice on purpose of use: as an image, whose picture is changed to the rating given, and
  // as an object, which is shown, scaled and moved.
  const View flyingToBot =
      kit::Icon("like", kFlyingRate).Bind(imgRateForBot).Bind(objRateForBotMove).Hidden().Pin(Anchor::Center, {0, 40});
  const View flyingToPlayer = kit::Icon("like", kFlyingRate)
                                  .Bind(imgRateForPlayer)
                                  .Bind(objRateForPlayerMove)
                                  .Hidden()
                                  .Pin(Anchor::Center, {0, 40});
  // Fills the parameter for the opponent's card, which has no "x2" pill; it stays empty and is
  // dropped when `Build` ends.
  Ref<GameObject> noExtra;
  // Each flying icon sits in the stack of the card that receives it and after that card, so it is
  // drawn on top. The two headlines share one place, with the defeat showing until `_Init` picks
  // between them.
  MountPopup(Column(
      theme::kGapSmall,
      {
          Stack({results::Headline(Caption{"results.defeat"}, false).Bind(arrTitleStt[0]),
                 results::Headline(Caption{"results.victory"}, true).Bind(arrTitleStt[1]).Hidden()})
              .Size(600, 90),
          Row(theme::kGapLarge,
              {
                  Stack({BuildSide(player_, true, objLabelX2), flyingToPlayer}).Size(kSide.x, kSide.y),
                  middle,
                  Stack({BuildSide(bot_, false, noExtra), flyingToBot}).Size(kSide.x, kSide.y),
              }),
          kit::Button(Tone::Primary, "next", Caption{"pvpResult.continue"}, HANDLER(_OnClickClose)).With<kit::Pulse>(),
      }));
}

}  // namespace brawlora
