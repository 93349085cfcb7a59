// The user-record sync: whether the remote API holds a record for this account, the upload of the device's record
// guarded by a checksum and the rolling sync hash, and the download that replaces the device's copy. Account
// identifiers and hashes travel in the query, so they are percent-encoded there and left out of the log.
#pragma once

#include "engine/core/signal.h"
#include "online/net/cs_event.h"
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

  static constexpr const char* urlEvent = "/api/event.jsp";

  /// Raises `onCheckUserExists(isSuccess, isExist)`.
  static void CheckUserExists();
  /// Signs the record against the server's status and uploads it; a new sync hash in the answer is kept. `onEnd` is
  /// called once, however the upload ends: refused, failed, cut short by a bad answer, or done.
  static void SaveDataGame(User record, Callback onEnd = {});
  /// Replaces the device's copy with the server's, when the answer holds a record. `onEnd` as above.
  static void GetDataGame(Callback onEnd = {});
  /// Reports a purchase to the remote API, without an answer.
  static void EventPurchase(TypeEvent type, const std::string& productId, const std::string& transactionId,
                            const std::string& token, const std::string& price, const std::string& currencyCode);

  /// After a download replaced the device's copy.
  static Signal<>& CallbackGetUser();
  /// After an upload brought a new sync hash.
  static Signal<>& onCallbackSaveUser();
  static Signal<bool, bool>& onCheckUserExists();
};

}  // namespace brawlora::QLNetWork
