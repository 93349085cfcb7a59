/*
 * Lays out the popup as two columns, the challenger on the left and the offer on the right, and
 * binds the parts that Open and ShowChallenger fill in and switch. The free and the bought entry
 * are both built here, and Open picks the one to show.
 */
#include "foundation/fighters/fighter_figure.h"
#include "foundation/ui/kit.h"
#include "menus/shop/localize_price.h"
#include "modes/daily_challenge/popup_daily_challenge.h"

namespace brawlora {
namespace {

/// The challenge's colour: the green of a new day.
constexpr Color kDaily = theme::kGreen;
// The left column's name label is 290 wide (the stage's 250 plus 40) and the right column 440,
// which leaves 70 of the 800 for the gap and the margins.
constexpr float kWidth = 800;
constexpr float kStage = 250;
constexpr float kRightColumn = 440;
constexpr float kRewardTile = 100;

}  // namespace

void PopupDaillyChallenge::Build() {
  // Today's challenger on a lit stage, facing the way in.
  const View stage =
      Column(theme::kGapSmall, {
                                   Stack({kit::Rays(kStage * 1.2f, kDaily.WithAlpha(0.5f)), kit::Glow(kStage, kDaily),
                                          FighterPreview(kStage).Bind(figure_)})
                                       .Size(kStage),
                                   kit::Text("", theme::kValue.Sized(24)).Bind(txtChallenger_).Width(kStage + 40),
                               });
  // FighterPreview has already bound figure_ at this point, so it can be set before the popup is
  // mounted.
  figure_->flipX = true;

  // The PvP tile is bound both as a label and as an object, because Open hides the whole tile in
  // the review presentation and leaves the coin tile in place.
  const View rewards = Row(
      theme::kGap,
      {
          kit::Tile("coins_3", "0", theme::Darker(theme::kGold), kRewardTile).Bind(txtCoin),
          kit::Tile("pvp_coin", "0", theme::Darker(theme::kViolet), kRewardTile).Bind(txtCoinPvp).Bind(objGiftCoinPvp),
      });
  // The bought entry's boost: its hero has three times the health and the attack.
  const View boost =
      Column(theme::kGapSmall,
             {
                 Row(theme::kGapSmall, {kit::Pill(Caption{"daily.boostHp"}, theme::kRed).Bind(labelX2_1),
                                        kit::Pill(Caption{"daily.boostAttack"}, theme::kEmber).Bind(labelX2_2)}),
             });
  Ref<Label> price;
  // The two entries share one place, and the fixed 440 by 150 box keeps the column's layout the
  // same whichever is shown. Hiding objForPay takes the retry's note away along with its button.
  const View entries =
      Stack(
          {kit::Button(Tone::Primary, "swords", Key::PlayFree, HANDLER(_OnClickAccept), theme::kLargeButton)
               .Bind(objForFree)
               .With<kit::Pulse>(),
           Column(theme::kGapSmall, {kit::Text(Key::DesPayChallenge, theme::kNote).Width(kRightColumn),
                                     kit::Button(Tone::Purchase, "ticket", "", HANDLER(_OnBuyIAP), theme::kLargeButton)
                                         .Bind(price)
                                         .With<kit::Pulse>()})
               .Bind(objForPay)})
          .Size(kRightColumn, 150);

  // Kept in a field, and given no product here, because Open shows the price of whichever entry is
  // on sale at that moment.
  localizePrice = LocalizePrice::On(*price);

  const View offer = Column(theme::kGap,
                            {
                                kit::Text(Key::TitleFightChallenge, theme::kBody).Width(kRightColumn),
                                kit::Text(Key::Reward, theme::kOverline),
                                kit::Inset({rewards}),
                                boost,
                                entries,
                            })
                         .Width(kRightColumn);

  // The frame's close button goes to _OnClickClose and not straight to Close, so that dismissing
  // the popup also marks the day's offer.
  MountPopup(kit::PopupFrame(
      {.title = Key::DailyChallenge, .onClose = HANDLER(_OnClickClose), .width = kWidth, .ribbon = kDaily},
      {Row(theme::kGapLarge, {stage, offer})}));
}

}  // namespace brawlora
