// The search's two overlays: the player and the opponent being found, face to face, and the notice that the internet
// cannot be reached. Both are to lie over the whole lobby.
#include "foundation/fighters/portrait.h"
#include "foundation/ui/kit.h"
#include "modes/pvp/form_pvp.h"

namespace brawlora {
namespace {

// Shared by the contenders' cards and the waiting card, so the opponent's place keeps its size
// when one replaces the other.
constexpr Vec2 kCard{270, 320};
constexpr float kAvatar = 150, kFlag = 40, kSpinner = 110;
// A fifth of the lobby still shows through the ink.
constexpr float kVeil = 0.8f;

}  // namespace

// Both overlays start hidden. `InitFindPvp` shows the search, and a failed connection check brings
// up the notice over it while the search panel stays active, which `IERetryConnect` relies on to
// decide whether to go on.
View FormPvP::BuildSearch() {
  // Binds the card's parts to the `Contender` it is given, so one layout serves both sides and
  // `Show` can fill either. The reference must be to a member of the form, as the Refs are written
  // through it.
  const auto contenderCard = [](Contender& side, Color color) {
    return kit::Card(color,
                     {
                         FighterPortrait(kAvatar).Bind(side.avatar),
                         kit::Text("", theme::kValue.Sized(24).Verbatim()).Bind(side.name).Width(kCard.x - 24),
                         kit::Icon({}, kFlag).Bind(side.flag),
                         kit::Pill("VIP", theme::kGold).Bind(side.vip).Hidden(),
                     },
                     theme::kGap)
        .Justify(Align::Center)
        .Size(kCard.x, kCard.y);
  };
  // Stands in for the opponent until `FindRandomBot` hides it and shows the found card in the same
  // spot.
  const View waiting = kit::Card(theme::kEdge,
                                 {
                                     Stack({kit::Spinner(kSpinner), kit::Text("?", theme::kDisplay)}).Size(kAvatar),
                                     kit::Text(Key::FindingTarget, theme::kNote).Width(kCard.x - 24),
                                 },
                                 theme::kGap)
                           .Justify(Align::Center)
                           .Size(kCard.x, kCard.y);
  // The league's icon and name are placeholders until `InitFindPvp` sets those of the current
  // league.
  const View search =
      ui::Image()
          .Tint(theme::kInk.WithAlpha(kVeil))
          .Fill()
          .BlockTouches()
          .Children({Column(theme::kGapLarge,
                            {
                                kit::Ribbon(Key::FindingTarget, 520, theme::kBlue),
                                Row(theme::kGapSmall, {kit::Icon("league_0", 44).Bind(imgLeagueInFind),
                                                       kit::Text("", theme::kHeading).Bind(txtLeagueInFind)}),
                                Row(theme::kGapLarge,
                                    {
                                        contenderCard(playerInFind_, theme::kBlue),
                                        kit::Text("VS", theme::kDisplay),
                                        Stack({waiting.Bind(objLoadingCom),
                                               contenderCard(comInFind_, theme::kRed).Bind(objComFound).Hidden()})
                                            .Size(kCard.x, kCard.y),
                                    }),
                            })})
          .Named("PanelFindPlayer")
          .Bind(popupFindPlayer)
          .Hidden();
  // Closing the notice abandons the search altogether through `_OnLeaveSearch`; only the button
  // tries again.
  const View offline =
      ui::Image()
          .Tint(theme::kInk.WithAlpha(kVeil))
          .Fill()
          .BlockTouches()
          .Children({kit::PopupFrame(
              {.title = Key::Connect, .onClose = HANDLER(_OnLeaveSearch), .width = 560},
              {
                  kit::Icon("wifi_off", 110),
                  kit::Text(Key::ConnectErrorTitle).Width(460),
                  kit::Button(Tone::Primary, "retry", Key::Retry, HANDLER(_OnRetryConnect)).With<kit::Pulse>(),
              })})
          .Named("PanelCheckInternet")
          .Bind(popupCheckInternet)
          .Hidden();
  // The notice is laid after the search, so it covers it when both are active.
  return Stack({search, offline}).Fill();
}

}  // namespace brawlora
