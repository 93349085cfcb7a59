// The local server's records in one SQLite file of its data folder: the logger's events, the players that have
// started, the gift codes and who redeemed them, the synced user records and the public profiles of the boards.
// Every operation is one statement or one transaction under a lock, so that the server's threads may share it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

#include "foundation/prelude.h"

namespace brawlora::local_server {

struct GiftReward {
  int coin = 0;
  int gem = 0;
  int soulType = 0;
  int soulValue = 0;
  std::string note;
};

enum class Redemption { Granted, Unknown, AlreadyRedeemed };

struct UserRecord {
  std::string record;
  std::string syncHash;
};

/// What a board ranks by.
enum class Ranking { PvpPoint, StagePowerChallenge, RaidScore };

class ServerStore {
 public:
  /// Opens or makes "server.sqlite" in the folder; a first start also adds the welcome codes. Throws `InputError`.
  explicit ServerStore(const std::filesystem::path& dataFolder);
  ~ServerStore();
  ServerStore(const ServerStore&) = delete;
  ServerStore& operator=(const ServerStore&) = delete;

  void AddEvent(const std::string& body);
  int EventCount();
  void NotePlayer(const std::string& playerId, const std::string& body);

  void AddGiftCode(const std::string& code, const GiftReward& reward);
  /// Marks the code as used by that player, once.
  Redemption Redeem(const std::string& code, const std::string& playerId, GiftReward& reward);

  std::optional<UserRecord> FindUserRecord(const std::string& accountId);
  void SaveUserRecord(const std::string& accountId, const UserRecord& record);

  /// `profile` is the uploaded JSON; the scores are taken from it.
  void SaveProfile(const std::string& id, const std::string& profile, double pvpPoint, double stage, double raid);
  /// The stored profiles, best first; ties go to the earlier score.
  std::vector<std::string> Ranked(Ranking by, int limit);
  std::optional<std::string> RandomProfile();

 private:
  void Run(const char* sql);

  std::mutex mutex_;
  sqlite3* db_ = nullptr;
};

}  // namespace brawlora::local_server
