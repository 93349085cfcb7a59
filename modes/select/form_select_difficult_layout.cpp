/*
 * Builds the popup from a table of difficulties, one button a row, whose index is the id passed to
 * the click handler.
 */
#include "foundation/ui/kit.h"
#include "modes/select/form_select_difficult.h"

namespace brawlora {
namespace {

struct Level {
  Key name;
  Tone tone;
};

// The order has to follow DifficultMode, because the handler casts the index to it: the fourth
// row, index 3, sets the mode valued 3.
constexpr std::array kLevels{Level{Key::Easy, Tone::Secondary}, Level{Key::Normal, Tone::Secondary},
                             Level{Key::Hard, Tone::Primary}, Level{Key::Hell, Tone::Danger},
                             Level{Key::God, Tone::Video}};

}  // namespace

void FormSelectDifficult::Build() {
  Views buttons;
  for (int i = 0; i < int(kLevels.size()); ++i) {
    buttons.push_back(kit::Button(kLevels[std::size_t(i)].tone, kLevels[std::size_t(i)].name,
                                  HANDLER(_OnClickSelectDifficult, i), {300, 62}));
  }
  MountPopup(kit::PopupFrame({.title = Key::VersusMode, .onClose = HANDLER(Close), .width = 440},
                             {Column(theme::kGap, buttons).Padding({0, theme::kGap, 0, 0})}),
             HANDLER(Close));
}

}  // namespace brawlora
