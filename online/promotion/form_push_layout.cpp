/*
 * Lays out the promotion popup and binds the three views that `_InitPush` fills in later.
 */
#include "foundation/ui/kit.h"
#include "online/promotion/form_push.h"

namespace brawlora {
namespace {

constexpr float kIcon = 150;

}  // namespace

// The "dice" picture holds the icon's place until the downloaded one replaces it. The name and the
// button's text start empty, since both come from the configuration at opening. The icon's stack
// measures 150 + 40 = 190.
void FormPush::Build() {
  MountPopup(kit::PopupFrame({.title = Caption{"menu.moreGames"}, .onClose = HANDLER(Close), .width = 620},
                             {
                                 Stack({kit::Rays(300), kit::Icon("dice", kIcon).Bind(imgPush)}).Size(kIcon + 40),
                                 kit::Text("", theme::kHeading).Width(520).Bind(txtPush),
                                 kit::Text(Key::TitlePush, theme::kBody).Width(520),
                                 kit::Button(Tone::Purchase, "coin", "", HANDLER(_OnClickDownload), theme::kLargeButton)
                                     .Bind(txtCoin)
                                     .With<kit::Pulse>(),
                             }));
}

}  // namespace brawlora
