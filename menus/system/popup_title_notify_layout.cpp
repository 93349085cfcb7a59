#include "foundation/ui/kit.h"
#include "menus/system/popup_title_notify.h"

namespace brawlora {

void PopupTitleNotify::Build() {
  // A sign on a soft red glow, then the message in a well of its own, so that a one-line notice still reads as a
  // deliberate card and a long one has room.
  MountPopup(
      kit::PopupFrame({.onClose = HANDLER(Close), .width = 600},
                      {
                          Stack({kit::Glow(150, theme::kRed.WithAlpha(0.6f)), kit::Icon("warning", 84)}).Size(110),
                          kit::Inset({kit::Text("", theme::kBody.Sized(22)).Bind(txtTitle).Width(480)})
                              .Padding({theme::kGapLarge, theme::kGapLarge})
                              .Width(530),
                          kit::Button(Tone::Primary, Caption{"common.ok"}, HANDLER(Close)),
                      }),
      HANDLER(Close));
}

}  // namespace brawlora
