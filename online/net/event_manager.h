// The user-record sync: whether the remote API holds a record for this account, the upload of the device's record
// guarded by a checksum and the rolling sync hash, and the download that replaces the device's copy. Account
// identifiers and hashes travel in the query, so they are percent-encoded there and left out of the log.
#pragma once

#include "engine/core/signal.h"
#include "online/net/user_record.h"

namespace brawlora::QLNetWork {

class EventManager {
 public:
  static constexpr const char* urlSyncStatus = "/api/get_sync_status.jsp";
  static constexpr const char* urlSaveUser = "/api/save_user_data.jsp";
  static constexpr const char* urlGetUser = "/api/get_user_data.jsp";
  /// The plain store's keys.
  static constexpr const char* keySyncHash = "sync_hash";
  static constexpr const char* keySocialId = "key_social_id";

  /// Raises `onCheckUserExists(isSuccess, isExist)`.
  static void CheckUserExists();
  /// Signs the record against the server's status and uploads it; a new sync hash in the answer is kept.
  static void SaveDataGame(User record);
  /// Replaces the device's copy with the server's, when the answer holds a record.
  static void GetDataGame();

  /// After a download replaced the device's copy.
  static Signal<>& CallbackGetUser();
  /// After an upload brought a new sync hash.
  static Signal<>& onCallbackSaveUser();
  static Signal<bool, bool>& onCheckUserExists();
};

}  // namespace brawlora::QLNetWork
