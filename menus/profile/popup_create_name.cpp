/*
 * Asks for a first name before letting a screen go on, and stores the profile that is confirmed.
 * CheckCreateName keeps the caller's callback and opens the form; confirming stores the profile,
 * sends it to the server, runs the callback and closes.
 */
#include "menus/profile/popup_create_name.h"

#include "engine/services/store.h"
#include "foundation/player/key_data.h"
#include "foundation/ui/kit.h"
#include "menus/menu_manager.h"
#include "menus/profile/player_profile.h"
#include "menus/profile/popup_change_infor_user.h"
#include "menus/profile/profile_pickers.h"
#include "online/leaderboards/net_controller.h"

namespace brawlora {

bool PopupCreateName::CheckCreateName(Callback onNamed) {
  if (!Profile::Name().empty()) return true;
  onNamed_ = std::move(onNamed);
  Open();
  return false;
}

void PopupCreateName::Open() {
  EnsureBuilt();
  // The stored choices are loaded before SuggestName, which draws them.
  IdNational = Profile::Nation();
  IdAvt = Profile::Avatar();
  SuggestName();
  FormBase::Open();
}

void PopupCreateName::_OnClickSelectNational(const ItemFlagNational& item) {
  // The base runs first because it checks the id and sets the field that is stored next.
  ProfileChooser::_OnClickSelectNational(item);
  // While this popup is open a choice is kept at once, so that the pickers and the profile show it.
  Prefs().SetInt(KeyData::keyIDNational, IdNational);
  RefreshProfile();
}

void PopupCreateName::_OnClickSelectAvt(const ItemAvtSelect& item) {
  ProfileChooser::_OnClickSelectAvt(item);
  Prefs().SetInt(KeyData::keyIdAvtSelected, IdAvt);
  RefreshProfile();
}

void PopupCreateName::RefreshProfile() {
  const MenuManager* menu = MenuManager::Instance();
  if (menu && menu->formPopupChangeInforUser && menu->formPopupChangeInforUser->isOpened) {
    menu->formPopupChangeInforUser->_Init();
  }
}

// A refused name leaves the form open and the callback waiting. An accepted one empties the
// callback before running it, so it runs once even if it opens this popup again.
void PopupCreateName::_OnClickCreateName() {
  PlaySoundClick();
  if (!StoreTypedProfile()) return;
  if (NetController::instance) NetController::instance->SendDataToServer();
  // The screen below reloads its leaderboard.
  if (const Callback onNamed = std::exchange(onNamed_, {})) onNamed();
  Close();
}

void PopupCreateName::Build() { MountPopup(NameForm(HANDLER(_OnClickCreateName), HANDLER(Close))); }

}  // namespace brawlora
