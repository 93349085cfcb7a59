#include "foundation/ui/kit.h"
#include "online/gift_codes/form_gift_code.h"

namespace brawlora {
namespace {

/// Codes are short; a longer entry is a slip of the keyboard.
constexpr int kCodeCharacters = 24;

}  // namespace

void FormGiftCode::Build() {
  MountPopup(kit::PopupFrame(
      {.title = Key::GiftCode, .onClose = HANDLER(Close), .width = 660},
      {
          Stack({kit::Rays(240), kit::Icon("gift_code", 96).With<kit::Bob>()}).Size(128),
          kit::Text(Key::TitleGiftCode, theme::kValue),
          kit::TextInput("inputField", Caption{"giftCode.placeholder"}, {440, 62}).Bind(inputField),
          // Keeps its room while hidden, so that the button does not jump when a warning comes and goes.
          Stack({kit::Text("", theme::kBody.Colored(theme::kRed)).Width(500).Bind(txtWarning)}).Size(500, 28),
          kit::Button(Tone::Primary, "gift", Key::TitleConfirm, HANDLER(_OnClickSendGiftCode), theme::kButton)
              .Bind(btnBtnGet),
      }));
  inputField->characterLimit = kCodeCharacters;
}

}  // namespace brawlora
