/*
 * Holds the nation and avatar being chosen, hands them to the pickers and back, and stores them
 * with the typed name. A picker is given this screen as its host; a pick returns through the
 * select methods, which check the id and redraw. Nothing is stored here until StoreTypedProfile
 * accepts the name.
 */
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
#include "menus/profile/nations.h"
#include "menus/profile/player_profile.h"
#include "menus/profile/profile_pickers.h"

namespace brawlora {
namespace {

/// How long the warning about a name that will not do stays.
constexpr float kWarningSeconds = 2;

}  // namespace

void ProfileChooser::_OnClickOpenNational() {
  PlaySoundClick();
  MenuManager* menu = MenuManager::Instance();
  if (!menu) return;
  // The host is set on each opening because the pickers are shared, and a tap must reach the
  // screen that asked.
  menu->popupSelectNational->host = *this;
  menu->popupSelectNational->Open();
}

void ProfileChooser::_OnClickOpenAvatar() {
  PlaySoundClick();
  MenuManager* menu = MenuManager::Instance();
  if (!menu) return;
  menu->popupSelectAvatar->host = *this;
  menu->popupSelectAvatar->Open();
}

void ProfileChooser::_OnClickSelectNational(const ItemFlagNational& item) {
  IdNational = Nations::Checked(item.ID);
  ShowChoices();
}

void ProfileChooser::_OnClickSelectAvt(const ItemAvtSelect& item) {
  IdAvt = Profile::CheckedAvatar(item.ID);
  ShowChoices();
}

void ProfileChooser::SuggestName() {
  EnsureBuilt();
  inputName->SetText(Profile::RandomNameStick());
  txtWarning->Owner().SetActive(false);
  ShowChoices();
}

void ProfileChooser::ShowChoices() {
  // A pick can arrive before the form exists, and then only the ids are kept. SuggestName draws
  // them later.
  if (!IsBuilt() || !imgNational) return;
  imgNational->SetPicture(Nations::Flag(IdNational));
  kit::Words(Nations::Name(IdNational)).ShowOn(*txtNational);
  imgAvt->SetLook(Profile::AvatarLook(IdAvt));
}

bool ProfileChooser::StoreTypedProfile() {
  EnsureBuilt();
  const std::string& name = inputName->Text();
  if (name.empty() || Profile::HasSpecialCharacter(name)) {
    Log::Info("special characters or empty");
    txtWarning->Owner().SetActive(true);
    // Restarting the timer gives each refusal its full two seconds: one refused again after 1.5
    // seconds warns until 3.5.
    warning_.Stop();
    warning_ = After(kWarningSeconds, [this] { txtWarning->Owner().SetActive(false); });
    return false;
  }
  Prefs().SetString(KeyData::keyNamePlayer, name);
  Prefs().SetInt(KeyData::keyIDNational, IdNational);
  Prefs().SetInt(KeyData::keyIdAvtSelected, IdAvt);
  return true;
}

}  // namespace brawlora
