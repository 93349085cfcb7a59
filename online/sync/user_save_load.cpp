/*
 * Keeps one holder of the sync record alive across scenes and carries the record between
 * UserDataManager and the server. An upload starts when SaveDataUser is called, while a finished
 * download is heard through CallbackGetUser.
 */
#include "online/sync/user_save_load.h"

#include "engine/scene/game_object.h"
#include "engine/services/store.h"
#include "online/net/event_manager.h"

namespace brawlora {

void UserSaveLoad::Awake() {
  if (instance && instance.Get() != this) {
    Owner().Destroy();
    return;
  }
  instance = this;
  Owner().KeepAcrossScenes();
  QLNetWork::EventManager::CallbackGetUser().Connect(*this, [this] { GetUserDataFromServer(); });
}

void UserSaveLoad::SaveDataUser(Callback onEnd) {
  syncHashSaved = PlainPrefs().GetString(keyHash);
  fbIDSaved = PlainPrefs().GetString(keyFbId);
  // Reads the record afresh, so that the upload carries the progress of this moment and not an
  // older copy.
  userData = QLNetWork::UserDataManager::user();
  QLNetWork::UserDataManager::user(userData);
  QLNetWork::EventManager::SaveDataGame(userData, std::move(onEnd));
}

void UserSaveLoad::GetUserDataFromServer() { userData = QLNetWork::UserDataManager::user(); }

}  // namespace brawlora
