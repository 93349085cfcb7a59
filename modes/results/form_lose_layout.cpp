/*
 * Builds the widget trees of two forms: the defeat screen and the revive offer. Each `Build` binds
 * the form's refs while it describes the layout, so the form's other methods can fill in texts and
 * switch parts on or off later, and buttons reach the form through `HANDLER`. Parts that depend on
 * the game mode are all built at once and start hidden. The revive form also makes a second panel,
 * outside its own popup, whose button carries the fight on through `GameManager`.
 */
#include "battle/match/game_manager.h"
#include "foundation/ui/kit.h"
#include "modes/results/form_lose.h"
#include "modes/results/result_layout.h"

namespace brawlora {
namespace {

// Side of the heart behind the count. The stack around it is 40 larger, so 190, and the glow of
// 300 spreads beyond that.
constexpr float kCountSize = 150;

}  // namespace

void FormLose::Build() {
  // The level line is bound twice: `txtLevel` to write its text, `objTxtLevel` to show or hide it.
  // The versus caption has a fixed text, so only its object is kept.
  const View heading =
      Column(theme::kGapSmall, {
                                   kit::Text("", theme::kTitle).Bind(txtLevel).Bind(objTxtLevel),
                                   kit::Text(Caption{"results.versus"}, theme::kTitle).Bind(objTxtTitleVersus).Hidden(),
                                   kit::Text("", theme::kBody.Sized(20)).Bind(txtTitleNotPass).Width(560),
                               });
  // `txtCoin` is bound although it stays hidden, because a loss has no coins to show; the visible
  // figure is the damage per second.
  MountPopup(Column(
      theme::kGap,
      {
          results::Headline(Caption{"results.defeat"}, false),
          kit::Panel({Row(theme::kGapLarge,
                          {
                              Column(theme::kGap, {heading, results::TopStars(objGridStarTop, arrStarOnTop),
                                                   results::MissionList(objGridStar, arrStarsOn, arrTxtMission)}),
                              Column(theme::kGap, {results::Figure(Key::DamagePerSecond, "bolt", txtScore),
                                                   kit::Text("", theme::kNote).Bind(txtCoin).Hidden()}),
                          })
                          .AlignItems(Align::Center)},
                     theme::kGap)
              .Padding(theme::kGapLarge),
          Row(theme::kGap,
              {
                  kit::Button(Tone::Secondary, "home", Key::Home, HANDLER(_OnClickHome)),
                  kit::Button(Tone::Secondary, "up", Key::Upgrade, HANDLER(_OnClickUpgrade)),
                  kit::Button(Tone::Primary, "retry", Key::Retry, HANDLER(_OnClickRetry)).With<kit::Pulse>(),
              }),
      }));
}

void FormSaveMe::Build() {
  // The three offer buttons share one place. `Open` shows exactly one of them by game mode: the
  // video by default, one purchase for the challenge and the other for the power challenge. The
  // frame's close button goes to `CloseButton`, which ignores clicks while the count is still
  // above seven.
  MountPopup(kit::PopupFrame(
      {.title = Caption{"results.reviveIn"}, .onClose = HANDLER(CloseButton), .width = 560},
      {
          Stack({kit::Glow(300, theme::kRed.WithAlpha(0.6f)), kit::Icon("heart", kCountSize).With<kit::Pulse>(0.08f),
                 kit::Text("10", theme::kDisplay.Sized(64)).Bind(txtCountSave)})
              .Size(kCountSize + 40),
          kit::Text("", theme::kBody.Sized(20)).Bind(txtTitle).Width(460),
          kit::Button(Tone::Video, "video", Key::SaveMe, HANDLER(_OnClickWatchVideo), theme::kLargeButton)
              .Bind(obBtnVideo)
              .With<kit::Pulse>(),
          kit::Button(Tone::Purchase, "heart", Key::SaveMe, HANDLER(_OnClickBuyIap), theme::kLargeButton)
              .Bind(objBtnBuyIAP)
              .Hidden(),
          kit::Button(Tone::Purchase, "heart", Key::SaveMe, HANDLER(_OnClickBuyIapPcMode), theme::kLargeButton)
              .Bind(objBtnIapPCMode)
              .Hidden(),
      }));
  // The ready panel outlives the offer, which closes as it appears: it lies over the canvas on its own.
  GameManager* game = GameManager::Instance();
  // Fills its parent with a dark tint and blocks touches, so nothing beneath it can be pressed
  // until the player is ready.
  const View ready = ui::Image()
                         .Tint(theme::kInk.WithAlpha(0.6f))
                         .Fill()
                         .Children({Column(theme::kGapLarge,
                                           {
                                               kit::Text(Caption{"results.ready"}, theme::kTitle),
                                               kit::Button(Tone::Primary, "swords", Key::Fight,
                                                           {"_OnClickReady",
                                                            [this, game] {
                                                              // The panel goes first, so it no longer blocks
                                                              // touches when the fight resumes. `game` was fetched
                                                              // when the form was built and may be null.
                                                              objPnAreyouready->SetActive(false);
                                                              if (game) game->OnSaveMe();
                                                            }},
                                                           theme::kLargeButton)
                                                   .With<kit::Pulse>(),
                                           })})
                         .Named("PanelAreYouReady")
                         .BlockTouches()
                         .Hidden();
  ready.Bind(objPnAreyouready).AttachTo(*Owner().Parent());
}

}  // namespace brawlora
