// The form in which a profile is first made: the avatar on the left, opening its picker; the name and the nation on the
// right; the button that confirms all three under them.
#include "engine/ui/text_input.h"
#include "foundation/fighters/portrait.h"
#include "foundation/ui/kit.h"
#include "menus/profile/player_profile.h"
#include "menus/profile/profile_chooser.h"

namespace brawlora {
namespace {

constexpr float kAvatarTile = 150;
constexpr float kAvatarPortrait = 132;
constexpr float kFieldWidth = 380;
constexpr Vec2 kNationButton{380, 64};
constexpr Vec2 kFlag{56, 42};
constexpr float kFormWidth = 660;

}  // namespace

View ProfileChooser::NameForm(Handler onConfirm, Handler onClose) {
  const View avatar = Stack({
                                kit::Card(theme::kEdge).Fill(),
                                FighterPortrait(kAvatarPortrait).Bind(imgAvt).Pin(Anchor::Center),
                                kit::IconButton(Tone::Secondary, "edit", HANDLER(_OnClickOpenAvatar), 44)
                                    .Pin(Anchor::BottomRight, {-6, 6}),
                            })
                          .Size(kAvatarTile)
                          .OnClick(HANDLER(_OnClickOpenAvatar));
  const View nation = kit::CustomButton(Tone::Dark,
                                        {
                                            ui::Image().Size(kFlag.x, kFlag.y).Bind(imgNational),
                                            kit::Text("", theme::kValue.Sized(20).Left()).Bind(txtNational).Grow(),
                                            kit::Icon("next", 30),
                                        },
                                        HANDLER(_OnClickOpenNational), kNationButton);
  const View fields =
      Column(theme::kGapSmall,
             {
                 kit::Text(Key::EnterName, theme::kOverline),
                 kit::TextInput("name", Key::EnterName, {kFieldWidth, 58}).Bind(inputName),
                 // Keeps its place, so that the form does not jump when it shows.
                 Stack({kit::Text(Key::SpecialCharacters, theme::kNote.Colored(theme::kRed)).Bind(txtWarning).Hidden()})
                     .Size(kFieldWidth, 24),
                 kit::Text(Key::EnterNational, theme::kOverline),
                 nation,
             })
          .AlignItems(Align::Start);
  inputName->characterLimit = Profile::kNameLimit;
  inputName->validation = TextInput::Validation::EmailAddress;
  return kit::PopupFrame({.title = Key::CreateYourInformation, .onClose = onClose, .width = kFormWidth},
                         {
                             Row(theme::kGapLarge, {avatar, fields}),
                             kit::Button(Tone::Primary, Key::Apply, onConfirm),
                         });
}

}  // namespace brawlora
