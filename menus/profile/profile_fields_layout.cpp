/*
 * Builds the avatar tile and the name and nation fields from a screen's sizes, titles and
 * handlers. The widgets are bound straight into the references that the screen passes, so the
 * screen can use them as soon as ProfileFields returns. The warning is made separately because one
 * screen binds its object and the other its label.
 */
#include "menus/profile/profile_fields_layout.h"

#include "engine/ui/text_input.h"
#include "foundation/fighters/portrait.h"
#include "foundation/ui/kit.h"
#include "menus/profile/player_profile.h"

namespace brawlora {
namespace {

constexpr float kEditButton = 44;
constexpr Vec2 kEditButtonInset{-6, 6};
constexpr Vec2 kFlag{56, 42};
constexpr float kNationText = 20;
constexpr float kNextIcon = 30;
constexpr float kNameHeight = 58;
constexpr float kWarningHeight = 24;

}  // namespace

View NameWarning() { return kit::Text(Key::SpecialCharacters, theme::kNote.Colored(theme::kRed)).Hidden(); }

View ProfileFields(const ProfileFieldsLook& look, const ProfileFieldsParts& parts, View warning) {
  // The whole tile and its small edit button call the same handler, so a tap on either opens the
  // picker.
  const View avatar = Stack({
                                kit::Card(theme::kEdge).Fill(),
                                FighterPortrait(look.avatarPortrait).Bind(parts.avatar).Pin(Anchor::Center),
                                kit::IconButton(Tone::Secondary, "edit", parts.onOpenAvatar, kEditButton)
                                    .Pin(Anchor::BottomRight, kEditButtonInset),
                            })
                          .Size(look.avatarTile)
                          .OnClick(parts.onOpenAvatar);
  // The flag and the nation's name start empty; the screen fills them through its own references.
  const View nation =
      kit::CustomButton(Tone::Dark,
                        {
                            ui::Image().Size(kFlag.x, kFlag.y).Bind(parts.flag),
                            kit::Text("", theme::kValue.Sized(kNationText).Left()).Bind(parts.nation).Grow(),
                            kit::Icon("next", kNextIcon),
                        },
                        parts.onOpenNation, look.nationButton);
  const View fields =
      Column(theme::kGapSmall,
             {
                 kit::Text(look.nameTitle, theme::kOverline),
                 kit::TextInput("name", Key::EnterName, {look.fieldWidth, kNameHeight}).Bind(parts.name),
                 Stack({warning}).Size(look.fieldWidth, kWarningHeight),
                 kit::Text(look.nationTitle, theme::kOverline),
                 nation,
             })
          .AlignItems(Align::Start);
  // This must come after the column is built, since binding the text input there is what sets the
  // reference.
  parts.name->characterLimit = Profile::kNameLimit;
  return Row(theme::kGapLarge, {avatar, fields});
}

}  // namespace brawlora
