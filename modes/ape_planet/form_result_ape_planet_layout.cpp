/*
 * Builds both faces of the fight's result, the win and the loss, and mounts them in one stack.
 * Each face binds its own labels and its root object to the form's fields, so the two share no
 * label and the figures of each have to be filled in separately. The loss starts hidden and the
 * win shown, so the form must switch them to match the outcome.
 */
#include "foundation/ui/kit.h"
#include "modes/ape_planet/ape_look.h"
#include "modes/ape_planet/ape_tiles.h"
#include "modes/ape_planet/form_result_ape_planet.h"
#include "modes/results/result_layout.h"

namespace brawlora {
namespace {

constexpr float kRewardTile = 110;

// The handlers are taken by value and moved into the buttons, so each face has to pass a pair of
// its own.
View Buttons(Handler home, Handler onward) {
  return Row(theme::kGap, {
                              kit::Button(Tone::Secondary, "home", Key::Home, std::move(home)),
                              kit::Button(Tone::Primary, "next", Key::Continue, std::move(onward)).With<kit::Pulse>(),
                          });
}

}  // namespace

void FormResultApePlanet::Build() {
  // The tiles are bound by index, 0 to 2, into `arrItemGiftApe`; the repeat count must not pass
  // the array's size of three.
  const View won = Column(
      theme::kGap,
      {
          results::Headline(Caption{"ape.bossDown"}, true),
          kit::Panel({kit::Text("", theme::kTitle.Sized(30)).Bind(txtNameBoss).Width(700),
                      Row(theme::kGap, {results::Figure(Caption{"ape.damageDealt"}, "fist", txtHpCollectedWin),
                                        results::Figure(Key::AllTimeScore, "trophy", txtHpCollectAllTime)}),
                      kit::Text(Key::Reward, theme::kOverline),
                      kit::Inset({Row(
                          theme::kGap,
                          Repeat(3, [this](int i) { return GiftTile(arrItemGiftApe[std::size_t(i)], kRewardTile); }))}),
                      Row(theme::kGapLarge, {kit::PriceLabel("coin", "0").Bind(txtCoin),
                                             kit::PriceLabel("pvp_coin", "0").Bind(txtCoinPvp)})},
                     theme::kGap)
              .Padding(theme::kGapLarge),
          Buttons(HANDLER(_OnClickClose), HANDLER(_OnClickContinue)),
      });
  // The reward tiles and coin labels belong to the winning face alone. Here the giant's remaining
  // health takes their place.
  const View lost =
      Column(theme::kGap,
             {
                 results::Headline(Caption{"ape.bossStands"}, false),
                 kit::Panel({kit::Text("", theme::kTitle.Sized(30)).Bind(txtNameBossLose).Width(700),
                             Row(theme::kGap, {results::Figure(Caption{"ape.damageDealt"}, "fist", txtHpCollectedLose),
                                               results::Figure(Key::AllTimeScore, "trophy", txtHpCollectAllTimeLose)}),
                             results::Figure(Key::RemainingBossHp, "heart", txtRemainingBoss),
                             kit::Text(Caption{"ape.woundsStay"}, theme::kNote).Width(620)},
                            theme::kGap)
                     .Padding(theme::kGapLarge),
                 Buttons(HANDLER(_OnClickClose), HANDLER(_OnClickContinue)),
             });
  MountPopup(Stack({won.Bind(objWin), lost.Bind(objLose).Hidden()}));
}

}  // namespace brawlora
