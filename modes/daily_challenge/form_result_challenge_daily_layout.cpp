/*
 * Builds the win view and the loss view as two trees and mounts them in one stack, so a single
 * form serves either outcome and shows one view at a time. The figures start as placeholders such
 * as "+0", and the labels that carry them are bound to the form's fields, through which they are
 * filled in later. The retry's price is the exception: it is set here, once, while the screen is
 * being built.
 */
#include "foundation/ui/kit.h"
#include "menus/shop/localize_price.h"
#include "modes/daily_challenge/form_result_challenge_daily.h"
#include "modes/results/result_layout.h"

namespace brawlora {
namespace {

// Gain sizes its parts from this: a tile of 130 gets rays of 195 and a box of 160, so the burst is
// larger than the space the row sets aside for it.
constexpr float kRewardTile = 130;
constexpr float kWidth = 640;

/// A paid currency: its tile on a burst of its colour, carrying the gain.
View Gain(const char* icon, Color color, Ref<Label>& gain) {
  // The rays come first in the stack because the tile has to lie over them.
  return Stack({kit::Rays(kRewardTile * 1.5f, color.WithAlpha(0.45f)),
                kit::Tile(icon, "+0", theme::Darker(color), kRewardTile).Bind(gain).With<kit::PopIn>(0.15f)})
      .Size(kRewardTile + 30);
}

}  // namespace

void FormResultChallengeDaily::Build() {
  // The tiles say what was won, and one line under them what the player now holds, so no figure is shown twice. The
  // PvP coins' count is the gain itself, which its tile already shows.
  const View won =
      Column(theme::kGap,
             {
                 results::Headline(Caption{"daily.won"}, true),
                 kit::Panel({kit::Text(Key::Reward, theme::kOverline),
                             Row(theme::kGapLarge * 2, {Gain("coins_3", theme::kGold, txtCoinAdd).Bind(objFrameCoin),
                                                        Stack({Gain("pvp_coin", theme::kViolet, txtCoinPvpAdd),
                                                               kit::Text("", theme::kNote).Bind(txtPvpCoin).Hidden()})
                                                            .Size(kRewardTile + 30)
                                                            .Bind(objFrameCoinPvp)}),
                             kit::Divider(),
                             Row(theme::kGap, {kit::Text(Caption{"daily.balance"}, theme::kNote),
                                               kit::PriceLabel("coin", "0", 26).Bind(txtCoin)})},
                            theme::kGap)
                     .Padding({theme::kGapLarge * 2, theme::kGapLarge})
                     .Width(kWidth - 120),
                 kit::Button(Tone::Primary, "home", Key::Continue, HANDLER(_OnClickClose), theme::kLargeButton)
                     .With<kit::Pulse>(),
             });

  // The PvP price is bound twice, as a label for its text and as an object for its visibility, so
  // the PvP part can be hidden while the coins stay.
  const View retryPays =
      Row(theme::kGapLarge, {kit::PriceLabel("coin", "+0", 30).Bind(txtAddCoinLose),
                             kit::PriceLabel("pvp_coin", "+0", 30).Bind(txtAddCoinPvpLose).Bind(objObjCoinPvpLose)});
  // Bind fills this reference as soon as the button is made, which is why it can be dereferenced
  // below before anything is mounted. It can stay local because the button's text is set in this
  // method.
  Ref<Label> retryPrice;
  const View lost =
      Column(theme::kGap,
             {
                 results::Headline(Caption{"daily.lost"}, false),
                 kit::PopupFrame({.title = Key::DailyChallenge, .width = kWidth, .ribbon = theme::kGreen},
                                 {
                                     kit::Icon("skull", 90).With<kit::Pulse>(0.04f).Bind(objImgPopup),
                                     kit::Text(Key::TitleRetryChallenge, theme::kBody).Width(kWidth - 80),
                                     kit::Inset({kit::Text(Caption{"daily.retryPays"}, theme::kOverline), retryPays,
                                                 kit::Text(Key::DesPayChallenge, theme::kNote).Width(kWidth - 120)},
                                                theme::kGapSmall),
                                 }),
                 Row(theme::kGap,
                     {
                         kit::Button(Tone::Secondary, "home", Key::Home, HANDLER(_OnClickClose)),
                         // The retry is sold at its store price, which the button shows.
                         kit::Button(Tone::Purchase, "retry", "", HANDLER(_OnClickBuyIAP), theme::kLargeButton)
                             .Bind(retryPrice)
                             .With<kit::Pulse>(),
                     }),
             });

  // The button was made with an empty text, which this fills. The product is fixed, unlike the
  // menu popup's entry, which is chosen again at each opening.
  LocalizePrice::On(*retryPrice).Show(IAP_Product::brw_challengechance1);
  // Only the loss view starts hidden. Showing a loss therefore takes two switches: objWin off and
  // objLose on.
  MountPopup(Stack({won.Bind(objWin), lost.Bind(objLose).Hidden()}));
}

}  // namespace brawlora
