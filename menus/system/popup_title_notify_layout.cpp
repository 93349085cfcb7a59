#include "foundation/ui/kit.h"
#include "menus/system/popup_title_notify.h"

namespace brawlora {

void PopupTitleNotify::Build() {
  MountPopup(kit::PopupFrame({.onClose = HANDLER(Close), .width = 560},
                             {
                                 kit::Icon("warning", 72),
                                 kit::Text("", theme::kBody.Sized(22)).Bind(txtTitle).Width(470),
                                 kit::Button(Tone::Primary, Caption{"common.ok"}, HANDLER(Close), theme::kSmallButton),
                             }),
             HANDLER(Close));
}

}  // namespace brawlora
