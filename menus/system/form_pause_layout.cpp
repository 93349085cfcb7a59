/*
 * Lays out the pause popup as a row with the music and sound switches over a row of buttons for
 * home, controls and resume.
 */
#include "foundation/ui/kit.h"
#include "menus/system/form_pause.h"

namespace brawlora {

void FormPause::Build() {
  // The frame's own close control and the resume button share Close, so whatever must happen on
  // leaving the popup either way belongs there.
  MountPopup(kit::PopupFrame(
      {.title = Key::Pause, .onClose = HANDLER(Close), .width = 640},
      {
          Row(56,
              {
                  OnOffSwitch("music", Key::Music, imgOnOffMusic, HANDLER(_OnClickMusic)),
                  OnOffSwitch("sound", Key::Sound, imgOnOffSound, HANDLER(_OnClickSound)),
              })
              .Padding({0, theme::kGap}),
          Row(theme::kGap,
              {
                  kit::Button(Tone::Danger, "home", Key::Home, HANDLER(_GoHome), theme::kSmallButton),
                  kit::Button(Tone::Secondary, "keyboard", Key::Control, HANDLER(_OnClickControl), theme::kSmallButton),
                  kit::Button(Tone::Primary, "play", Key::Resume, HANDLER(Close), theme::kSmallButton),
              }),
      }));
}

}  // namespace brawlora
