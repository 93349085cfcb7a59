/*
 * Builds the controls help from one table: each entry of `kLines` becomes a card with a sign, a
 * key cap and a text. The signs are bound by slot for `SetImgSkill`, and four of the texts are
 * bound for `CheckChangeText`. The pictures and colours in the table are what shows until
 * `SetImgSkill` replaces them.
 */
#include "foundation/ui/kit.h"
#include "menus/system/form_control.h"

namespace brawlora {
namespace {

constexpr Color kSteel = Color::Hex(0x7A86B8);
constexpr Color kTeal = Color::Hex(0x1FC7A6);
constexpr Color kFlame = Color::Hex(0xFF7A2E);
constexpr float kSignSize = 58;
constexpr Vec2 kKeyCap{46, 42};
constexpr float kTextWidth = 360;

/// One fight button: its sign as the panel dresses it by default, its key and its text. `text` is -1 for a button
/// whose text does not depend on the presentation.
struct Line {
  const char* icon;
  Color color;
  const char* key;
  Key words;
  // An index into `lstTxtSkill`, which differs from the slot: charge is slot 6 but text 3.
  int text;
};

// By `arrImgSkill`.
constexpr std::array<Line, 7> kLines{{
    {"melee", theme::kRed, "J", Key::ControlMelee, -1},
    {"skill1_0", theme::kBlue, "K", Key::ControllSkill1, 0},
    {"power1_0", theme::kKi, "L", Key::ControlPower1, 1},
    {"power2_0", kFlame, "I", Key::ControlPower2, 2},
    {"teleport_1", kSteel, "O", Key::ControlTele, -1},
    {"block_1", kSteel, "H", Key::ControlBlock, -1},
    {"charge", kTeal, "N", Key::ControlChargeKi, 3},
}};

// Only a picture of the key with its letter on top; it takes no press and reads no keyboard, so
// changing a letter in `kLines` changes the help alone.
View KeyCap(const char* key) {
  return Stack(
      {ui::Image(Picture("hud/small_button")).Size(kKeyCap.x, kKeyCap.y), kit::Text(key, theme::kValue.Sized(20))});
}

}  // namespace

void FormControl::Build() {
  const auto line = [this](int slot) {
    const Line& row = kLines[static_cast<std::size_t>(slot)];
    View text = kit::Text(row.words, theme::kBody.Sized(17).Left()).Width(kTextWidth);
    // Texts marked -1 stay unbound, so `CheckChangeText` never rewords them and they keep the
    // words from the table.
    if (row.text >= 0) text.Bind(lstTxtSkill[static_cast<std::size_t>(row.text)]);
    return kit::Card(
               theme::kPanel,
               {Row(
                   theme::kGap,
                   {
                       kit::Medallion(row.icon, row.color, kSignSize).Bind(arrImgSkill[static_cast<std::size_t>(slot)]),
                       KeyCap(row.key),
                       text,
                   })})
        .Width(560);
  };
  // The left column takes slots 0 to 3 and the right one 4 to 6, the index being moved on by 4.
  // Two cards of 560 make 1120, which leaves 60 of the popup's 1180 for the gap and the edges.
  MountPopup(kit::PopupFrame({.title = Key::Control, .onClose = HANDLER(Close), .width = 1180},
                             {
                                 Row(theme::kGap,
                                     {
                                         Column(theme::kGapSmall, Repeat(4, line)),
                                         Column(theme::kGapSmall, Repeat(3, [&](int i) { return line(i + 4); })),
                                     })
                                     .AlignItems(Align::Start),
                                 kit::Text(Caption{"settings.mouse"}, theme::kNote),
                             }));
}

}  // namespace brawlora
