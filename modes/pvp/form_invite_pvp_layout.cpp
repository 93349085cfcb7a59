/*
 * Lays out the invitation: the league's emblem beside its name, the seconds left, and the button
 * that accepts. Emblem, league name and time are bound to members, which Init fills for the
 * invitation at hand.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/ui/kit.h"
#include "modes/pvp/form_invite_pvp.h"

namespace brawlora {
namespace {

// The side of the emblem and of the stack that holds it. The rays behind are 1.5 times as large,
// 180, and so reach past the stack.
constexpr float kEmblem = 120;

}  // namespace

void FormInvitePvp::Build() {
  // The emblem has no picture and the name no text until Init sets them. The time label has a
  // fixed width, so going from two digits to one does not move the row.
  MountPopup(kit::PopupFrame(
      {.title = Key::TitlleInviteFight, .onClose = HANDLER(Close), .width = 600},
      {
          Row(theme::kGapLarge,
              {
                  Stack(
                      {kit::Rays(kEmblem * 1.5f, theme::kRed.WithAlpha(0.6f)), kit::Icon({}, kEmblem).Bind(imgLeague)})
                      .Size(kEmblem)
                      .With<kit::Pulse>(0.04f, 1.4f),
                  Column(theme::kGapSmall,
                         {
                             kit::Text(Key::League, theme::kOverline),
                             kit::Text("", theme::kTitle.Sized(32).Left()).Bind(txtLeague).Width(300),
                             kit::Text(Key::DesInvitePvp, theme::kBody.Left()).Width(300),
                         })
                      .AlignItems(Align::Start),
              }),
          kit::Inset({Row(theme::kGapSmall,
                          {kit::Icon("clock", 36),
                           kit::Text(Caption{"pvp.secondsLeft"}, theme::kValue.Sized(18).Colored(theme::kMuted)),
                           kit::Text("30", theme::kTitle.Sized(34).Golden()).Bind(txtTime).Width(64)})},
                     theme::kGapSmall),
          kit::Button(Tone::Primary, "swords", Key::Accept, HANDLER(_OnClickAccept), theme::kLargeButton)
              .With<kit::Pulse>(),
      }));
}

}  // namespace brawlora
