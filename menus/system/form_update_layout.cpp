/*
 * Lays out the update popup, with a rayed icon, the version, a short text and the update button.
 */
#include "foundation/ui/kit.h"
#include "menus/system/form_update.h"

namespace brawlora {

void FormUpdate::Build() {
  // The version label is bound empty, and Open writes it each time.
  MountPopup(kit::PopupFrame(
      {.title = Caption{"menu.updateTitle"}, .onClose = HANDLER(Close), .width = 580},
      {
          Stack({kit::Rays(280), kit::Icon("up", 110).With<kit::Bob>()}).Size(150),
          kit::Text("", theme::kHeading.Golden()).Bind(txtVer),
          kit::Text(Caption{"menu.updateBody"}, theme::kBody).Width(480),
          kit::Button(Tone::Primary, "up", Caption{"menu.updateNow"}, HANDLER(_OnClickUpdateNow), theme::kButton)
              .With<kit::Pulse>(),
      }));
}

}  // namespace brawlora
