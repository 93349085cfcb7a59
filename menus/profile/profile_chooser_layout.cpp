// The form in which a profile is first made: the avatar on the left, opening its picker; the name and the nation on the
// right; the button that confirms all three under them.
#include "engine/ui/text_input.h"
#include "foundation/ui/kit.h"
#include "menus/profile/profile_chooser.h"
#include "menus/profile/profile_fields_layout.h"

namespace brawlora {
namespace {

constexpr float kAvatarTile = 150;
constexpr float kAvatarPortrait = 132;
constexpr float kFieldWidth = 380;
constexpr Vec2 kNationButton{380, 64};
constexpr float kFormWidth = 660;

}  // namespace

View ProfileChooser::NameForm(Handler onConfirm, Handler onClose) {
  const View fields = ProfileFields({.avatarTile = kAvatarTile,
                                     .avatarPortrait = kAvatarPortrait,
                                     .fieldWidth = kFieldWidth,
                                     .nationButton = kNationButton,
                                     .nameTitle = Key::EnterName,
                                     .nationTitle = Key::EnterNational},
                                    {.avatar = imgAvt,
                                     .name = inputName,
                                     .flag = imgNational,
                                     .nation = txtNational,
                                     .onOpenAvatar = HANDLER(_OnClickOpenAvatar),
                                     .onOpenNation = HANDLER(_OnClickOpenNational)},
                                    NameWarning().Bind(txtWarning));
  inputName->validation = TextInput::Validation::EmailAddress;
  return kit::PopupFrame({.title = Key::CreateYourInformation, .onClose = onClose, .width = kFormWidth},
                         {
                             fields,
                             kit::Button(Tone::Primary, Key::Apply, onConfirm),
                         });
}

}  // namespace brawlora
