// The long-lived holder of the device's sync record: it hands the record to the upload when the player keeps this
// device's progress, and takes the server's copy as its own once a download has replaced the device's. The first one
// to wake lives for the rest of the run; one met when the menu is entered again destroys itself without listening, so
// that a download is heard once.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "online/net/user_record.h"

namespace brawlora {

class UserSaveLoad : public Component {
 public:
  static inline Ref<UserSaveLoad> instance;

  /// Keys of the plain store that the social login would fill. The game reads them and never writes them.
  static constexpr const char* keyFbId = "key_social_id";
  static constexpr const char* keyHash = "key_sync_hash";

  /// What the two keys held at the last upload.
  std::string fbIDSaved;
  std::string syncHashSaved;
  QLNetWork::User userData;

  /// Uploads the device's record, which is made and stored first if the device has none. `onEnd` is called however
  /// the upload ends.
  void SaveDataUser(Callback onEnd = {});
  /// Takes the device's record, which a download has just replaced.
  void GetUserDataFromServer();

 private:
  void Awake() override;
};

}  // namespace brawlora
