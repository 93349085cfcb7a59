#include "menus/profile/profile_chooser.h"

#include "engine/core/log.h"
#include "engine/services/store.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "foundation/fighters/portrait.h"
#include "foundation/player/key_data.h"
#include "foundation/ui/kit.h"
#include "menus/menu_manager.h"
#include "menus/profile/player_profile.h"
#include "menus/profile/profile_pickers.h"

namespace brawlora {
namespace {

constexpr float kWarningSeconds = 2;
constexpr float kAvatar = 120;
constexpr Vec2 kInput{400, 58};

Routine HideAfter(Ref<Label> label, float seconds) {
  co_await Seconds(seconds);
  if (label) label->Owner().SetActive(false);
}

}  // namespace

// Each picker marks the present choice itself when it opens, and answers through the two handlers below.
void ProfileChooser::_OnClickOpenNational() {
  PlaySoundClick();
  if (PopupSelectNational* popup =
          MenuManager::Instance() ? MenuManager::Instance()->popupSelectNational.Get() : nullptr) {
    popup->host = *this;
    static_cast<FormBase&>(*popup).Open();
  }
}

void ProfileChooser::_OnClickOpenAvatar() {
  PlaySoundClick();
  if (PopupSelectAvatar* popup = MenuManager::Instance() ? MenuManager::Instance()->popupSelectAvatar.Get() : nullptr) {
    popup->host = *this;
    static_cast<FormBase&>(*popup).Open();
  }
}

void ProfileChooser::_OnClickSelectNational(const ItemFlagNational& item) {
  IdNational = item.ID;
  ShowChoices();
}

void ProfileChooser::_OnClickSelectAvt(const ItemAvtSelect& item) {
  IdAvt = Profile::CheckedAvatar(item.ID);
  ShowChoices();
}

View ProfileChooser::NameForm(Handler onConfirm, Handler onClose) {
  const View form = kit::PopupFrame(
      {.title = Key::CreateYourInformation, .onClose = std::move(onClose), .width = 680},
      {
          Row(theme::kGapLarge,
              {
                  Stack({kit::Card(theme::kEdge, {}).Fill(), FighterPortrait(kAvatar).Bind(imgAvt)})
                      .Size(kAvatar + 16)
                      .OnClick(HANDLER(_OnClickOpenAvatar)),
                  Column(
                      theme::kGapSmall,
                      {
                          kit::Text(Key::EnterName, theme::kOverline).Width(kInput.x),
                          kit::TextInput("name", Key::EnterName, kInput).Bind(inputName),
                          kit::Text(Key::SpecialCharacters, theme::kNote.Colored(theme::kRed))
                              .Bind(txtWarning)
                              .Width(kInput.x)
                              .Hidden(),
                          Row(theme::kGapSmall,
                              {kit::Icon({}, 40).Bind(imgNational),
                               kit::Text(Key::EnterNational, theme::kValue.Sized(18).Left()).Bind(txtNational).Grow(),
                               kit::Button(Tone::Secondary, Key::Nationaly, HANDLER(_OnClickOpenNational),
                                           theme::kSmallButton)})
                              .Width(kInput.x),
                      })
                      .AlignItems(Align::Start),
              }),
          kit::Button(Tone::Primary, Key::Apply, std::move(onConfirm)),
      });
  inputName->characterLimit = Profile::kNameLimit;
  inputName->validation = TextInput::Validation::EmailAddress;
  return form;
}

void ProfileChooser::SuggestName() {
  inputName->SetText(Profile::RandomNameStick());
  txtWarning->Owner().SetActive(false);
  ShowChoices();
}

bool ProfileChooser::StoreTypedProfile() {
  const std::string name = inputName->Text();
  if (name.empty() || Profile::HasSpecialCharacter(name)) {
    Log::Info("special characters or empty");
    txtWarning->Owner().SetActive(true);
    warning_.Stop();
    warning_ = Run(HideAfter(txtWarning, kWarningSeconds));
    return false;
  }
  Prefs().SetString(KeyData::keyNamePlayer, name);
  Prefs().SetInt(KeyData::keyIDNational, IdNational);
  Prefs().SetInt(KeyData::keyIdAvtSelected, IdAvt);
  return true;
}

// The nation's flag and name are the nation table's; until a nation is picked the row asks for one.
void ProfileChooser::ShowChoices() { imgAvt->SetLook(Profile::AvatarLook(IdAvt)); }

}  // namespace brawlora
