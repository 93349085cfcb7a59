/*
 * Keeps the server's records in SQLite through one shared connection. Opening creates the tables
 * and, when there are no gift codes, adds the welcome ones. After that each public operation takes
 * the mutex, prepares a local statement, binds its values and steps it. The statements are
 * finalised before the mutex is released, because they are created after the lock. Failures while
 * stepping or in Run surface as InputError.
 */
#include "tools/local_server/server_store.h"

#include <sqlite3.h>

#include <array>
#include <chrono>

#include "engine/core/error.h"

namespace brawlora::local_server {
namespace {

constexpr const char* kStoreFile = "server.sqlite";

// Run at each start, so the tables of an existing file stay as they are, and a column changed here
// does not reach them. Some inserts below give their values by position and depend on the column
// order.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS events(id INTEGER PRIMARY KEY, received INTEGER, body TEXT);
CREATE TABLE IF NOT EXISTS players(player_id TEXT PRIMARY KEY, body TEXT, seen INTEGER);
CREATE TABLE IF NOT EXISTS gift_codes(code TEXT PRIMARY KEY, coin INTEGER, gem INTEGER, soul_type INTEGER,
                                      soul_value INTEGER, note TEXT);
CREATE TABLE IF NOT EXISTS redemptions(code TEXT, player_id TEXT, redeemed INTEGER, PRIMARY KEY(code, player_id));
CREATE TABLE IF NOT EXISTS user_records(account_id TEXT PRIMARY KEY, record TEXT, sync_hash TEXT);
CREATE TABLE IF NOT EXISTS profiles(id TEXT PRIMARY KEY, body TEXT, pvp REAL, stage REAL, raid REAL, updated INTEGER);
)";

/// The codes that a fresh server knows, so that redeeming can be tried at once.
struct WelcomeCode {
  const char* code;
  GiftReward reward;
};
// Members left out stay 0: ARENA50 gives 50 gems and 20 souls of type 3, but no coins.
const std::array kWelcomeCodes = {
    WelcomeCode{"WELCOME", {.coin = 5000, .note = "A purse to start with"}},
    WelcomeCode{"ARENA50", {.gem = 50, .soulType = 3, .soulValue = 20, .note = "Arena coins and souls"}},
    WelcomeCode{"SOULS10", {.soulType = 1, .soulValue = 10, .note = "Ten souls of the first kind"}},
};

std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

/// One prepared statement; values are bound, never written into the SQL.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) {
      Panic(std::string("local server: bad statement: ") + sqlite3_errmsg(db));
    }
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& Bind(int index, const std::string& text) {
    // Parameters are counted from 1, result columns from 0. SQLITE_TRANSIENT makes SQLite copy the
    // text, so the string may be gone before Step.
    sqlite3_bind_text(statement_, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
    return *this;
  }
  // A plain int would be ambiguous between this overload and the double one, so callers convert to
  // std::int64_t first.
  Statement& Bind(int index, std::int64_t value) {
    sqlite3_bind_int64(statement_, index, value);
    return *this;
  }
  Statement& Bind(int index, double value) {
    sqlite3_bind_double(statement_, index, value);
    return *this;
  }
  /// True while there is a row.
  bool Step() {
    const int result = sqlite3_step(statement_);
    // A statement without rows, such as an insert, is finished by its first Step, which then
    // returns false.
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
      throw InputError(std::string("local server: the store failed: ") + sqlite3_errmsg(sqlite3_db_handle(statement_)));
    }
    return result == SQLITE_ROW;
  }
  std::string Text(int column) {
    // The text is fetched before its byte count, which then belongs to the same converted form.
    // NULL becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
  }
  int Int(int column) { return sqlite3_column_int(statement_, column); }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace

ServerStore::ServerStore(const std::filesystem::path& dataFolder) {
  std::filesystem::create_directories(dataFolder);
  const std::filesystem::path file = dataFolder / kStoreFile;
  if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
    throw InputError(file.string() + ": the server's store cannot be opened");
  }
  Run("PRAGMA journal_mode=WAL");
  Run(kSchema);
  Statement count(db_, "SELECT COUNT(*) FROM gift_codes");
  count.Step();
  // AddGiftCode takes the mutex, which is not recursive, so the constructor must not hold it here.
  // If the table is ever emptied, the next start adds the codes again.
  if (count.Int(0) == 0) {
    for (const WelcomeCode& welcome : kWelcomeCodes) AddGiftCode(welcome.code, welcome.reward);
  }
}

ServerStore::~ServerStore() { sqlite3_close(db_); }

void ServerStore::Run(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    // SQLite allocated the message, so it is copied and freed before the exception leaves.
    const std::string text = error ? error : "unknown";
    sqlite3_free(error);
    throw InputError("local server: the store failed: " + text);
  }
}

void ServerStore::AddEvent(const std::string& body) {
  const std::lock_guard lock(mutex_);
  Statement(db_, "INSERT INTO events(received, body) VALUES(?, ?)").Bind(1, NowMs()).Bind(2, body).Step();
}

int ServerStore::EventCount() {
  const std::lock_guard lock(mutex_);
  Statement count(db_, "SELECT COUNT(*) FROM events");
  count.Step();
  return count.Int(0);
}

void ServerStore::NotePlayer(const std::string& playerId, const std::string& body) {
  const std::lock_guard lock(mutex_);
  Statement(db_, "INSERT OR REPLACE INTO players(player_id, body, seen) VALUES(?, ?, ?)")
      .Bind(1, playerId)
      .Bind(2, body)
      .Bind(3, NowMs())
      .Step();
}

// Replacing a code changes its reward but leaves its redemptions, so a player who has used it
// stays refused.
void ServerStore::AddGiftCode(const std::string& code, const GiftReward& reward) {
  const std::lock_guard lock(mutex_);
  Statement(db_, "INSERT OR REPLACE INTO gift_codes VALUES(?, ?, ?, ?, ?, ?)")
      .Bind(1, code)
      .Bind(2, std::int64_t{reward.coin})
      .Bind(3, std::int64_t{reward.gem})
      .Bind(4, std::int64_t{reward.soulType})
      .Bind(5, std::int64_t{reward.soulValue})
      .Bind(6, reward.note)
      .Step();
}

// Fills the reward for Granted and AlreadyRedeemed alike, so the caller has to go by the result.
// For Unknown the reward is left untouched.
Redemption ServerStore::Redeem(const std::string& code, const std::string& playerId, GiftReward& reward) {
  const std::lock_guard lock(mutex_);
  Statement find(db_, "SELECT coin, gem, soul_type, soul_value, note FROM gift_codes WHERE code = ?");
  if (!find.Bind(1, code).Step()) return Redemption::Unknown;
  reward = {find.Int(0), find.Int(1), find.Int(2), find.Int(3), find.Text(4)};
  // The key of the table makes the second redemption by the same player do nothing.
  Statement(db_, "INSERT OR IGNORE INTO redemptions VALUES(?, ?, ?)")
      .Bind(1, code)
      .Bind(2, playerId)
      .Bind(3, NowMs())
      .Step();
  // The insert changed one row the first time and none when it was ignored. The count belongs to
  // the connection, so it is read under the same lock as the insert.
  return sqlite3_changes(db_) == 1 ? Redemption::Granted : Redemption::AlreadyRedeemed;
}

std::optional<UserRecord> ServerStore::FindUserRecord(const std::string& accountId) {
  const std::lock_guard lock(mutex_);
  Statement find(db_, "SELECT record, sync_hash FROM user_records WHERE account_id = ?");
  if (!find.Bind(1, accountId).Step()) return std::nullopt;
  return UserRecord{find.Text(0), find.Text(1)};
}

void ServerStore::SaveUserRecord(const std::string& accountId, const UserRecord& record) {
  const std::lock_guard lock(mutex_);
  Statement(db_, "INSERT OR REPLACE INTO user_records VALUES(?, ?, ?)")
      .Bind(1, accountId)
      .Bind(2, record.record)
      .Bind(3, record.syncHash)
      .Step();
}

// If scores 10, 4 and 0 are saved at time 1000, the same scores at 2000 keep 1000, while 10, 5 and
// 0 move the time to 2000 for all three boards. The CASE compares with the row's old values,
// although the same update replaces them.
void ServerStore::SaveProfile(const std::string& id, const std::string& profile, double pvpPoint, double stage,
                              double raid) {
  const std::lock_guard lock(mutex_);
  // A new score keeps its place among equals only while it stays the same.
  Statement(db_,
            "INSERT INTO profiles VALUES(?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT(id) DO UPDATE SET body = ?2, "
            "updated = CASE WHEN pvp = ?3 AND stage = ?4 AND raid = ?5 THEN updated ELSE ?6 END, "
            "pvp = ?3, stage = ?4, raid = ?5")
      .Bind(1, id)
      .Bind(2, profile)
      .Bind(3, pvpPoint)
      .Bind(4, stage)
      .Bind(5, raid)
      .Bind(6, NowMs())
      .Step();
}

// Scores of 0 or less are left out. Equal scores with equal times fall back to the id, which keeps
// the order stable. SQLite takes a negative limit as no limit.
std::vector<std::string> ServerStore::Ranked(Ranking by, int limit) {
  // Column names come from this table only, never from a request.
  static constexpr std::array kQueries = {
      "SELECT body FROM profiles WHERE pvp > 0 ORDER BY pvp DESC, updated, id LIMIT ?",
      "SELECT body FROM profiles WHERE stage > 0 ORDER BY stage DESC, updated, id LIMIT ?",
      "SELECT body FROM profiles WHERE raid > 0 ORDER BY raid DESC, updated, id LIMIT ?",
  };
  const std::lock_guard lock(mutex_);
  // The enum's value is the index, so the queries must stay in the order of Ranking's members.
  Statement query(db_, kQueries[std::size_t(by)]);
  query.Bind(1, std::int64_t{limit});
  std::vector<std::string> profiles;
  while (query.Step()) profiles.push_back(query.Text(0));
  return profiles;
}

std::optional<std::string> ServerStore::RandomProfile() {
  const std::lock_guard lock(mutex_);
  Statement query(db_, "SELECT body FROM profiles ORDER BY RANDOM() LIMIT 1");
  if (!query.Step()) return std::nullopt;
  return query.Text(0);
}

}  // namespace brawlora::local_server
