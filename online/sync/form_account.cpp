/*
 * Moves the account popup between the choice, the loading cover and the done note. A tap on either
 * side raises the cover and starts a request. The event of a finished download or upload then
 * shows the done note, while the callback handed to the request lifts the cover. The events are
 * heard only while the screen is enabled.
 */
#include "online/sync/form_account.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "menus/main/form_menu.h"
#include "menus/menu_manager.h"
#include "online/net/event_manager.h"
#include "online/sync/user_save_load.h"

namespace brawlora {

void FormAccount::Open() {
  EnsureBuilt();
  // Needs the bound objects, so it comes after EnsureBuilt.
  Show(true, false);
  FormBase::Open();
  // The menu's figures would stand in front of the popup.
  if (MenuManager* menu = MenuManager::Instance(); menu && menu->formMenu) menu->formMenu->SetEnableOutline(false);
}

void FormAccount::Close() {
  PlaySoundClick();
  if (MenuManager* menu = MenuManager::Instance(); menu && menu->formMenu) menu->formMenu->SetEnableOutline(true);
  FormBase::Close();
}

void FormAccount::OnEnable() {
  using QLNetWork::EventManager;
  EventManager::onCheckUserExists().Connect(
      *this, [this](bool isSuccess, bool isExist) { OnCheckUserExist(isSuccess, isExist); });
  EventManager::CallbackGetUser().Connect(*this, [this] { OnGetUserData(); });
  EventManager::onCallbackSaveUser().Connect(*this, [this] { OnSaveUserData(); });
}

// Undoes each connection of OnEnable, so that enabling the screen again does not make it answer an
// event twice.
void FormAccount::OnDisable() {
  using QLNetWork::EventManager;
  EventManager::onCheckUserExists().Disconnect(*this);
  EventManager::CallbackGetUser().Disconnect(*this);
  EventManager::onCallbackSaveUser().Disconnect(*this);
}

void FormAccount::_OnClickChooseServer() {
  PlaySoundClick();
  objLoading->SetActive(true);
  QLNetWork::EventManager::GetDataGame(HideLoadingAtEnd());
}

void FormAccount::_OnClickChooseLocal() {
  PlaySoundClick();
  objLoading->SetActive(true);
  if (UserSaveLoad* holder = UserSaveLoad::instance.Get()) {
    holder->SaveDataUser(HideLoadingAtEnd());
  } else {
    Log::Warning("no holder of the sync record: nothing is uploaded");
    // No request was started that could end, so the callback is run at once; otherwise the cover
    // would stay up for good.
    HideLoadingAtEnd()();
  }
}

void FormAccount::OnCheckUserExist(bool isSuccess, bool isExist) {
  // Lowers the cover directly and not through Show, so a failed check leaves the choice as it was.
  objLoading->SetActive(false);
  if (!isSuccess) {
    Log::Info("----------Request Check Exist Failed!-------------");
    return;
  }
  Log::Info("-----------On Request Success!---------------");
  if (isExist) {
    objPopupNotify->SetActive(true);
    return;
  }
  Log::Info("----------Not have User Data in server!----------");
  if (UserSaveLoad* holder = UserSaveLoad::instance.Get()) holder->SaveDataUser();
}

void FormAccount::OnGetUserData() { Show(false, false); }

void FormAccount::OnSaveUserData() { Show(false, false); }

// Both flags may be set, with the cover then lying over the choice. The done note appears only
// when both are false.
void FormAccount::Show(bool choice, bool loading) {
  objPopupNotify->SetActive(choice);
  objLoading->SetActive(loading);
  objDone_->SetActive(!choice && !loading);
}

Callback FormAccount::HideLoadingAtEnd() {
  // The screen may be gone by the time the request ends.
  return [self = Ref<FormAccount>(this)] {
    // Keeps the choice if it is still up. After a success event it is already hidden, so the done
    // note stays; when a request ends without one, the choice is still there and the player can
    // try again.
    if (FormAccount* form = self.Get()) form->Show(form->objPopupNotify->IsActiveSelf(), false);
  };
}

}  // namespace brawlora
