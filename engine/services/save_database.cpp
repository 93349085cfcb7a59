#include "engine/services/save_database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <limits>

namespace engine {
namespace {

/// Some forty megabytes of log: many hours of play with no change of scene.
constexpr int kPagesInALongLog = 10000;

namespace fs = std::filesystem;
using Error = SaveDatabase::Error;

/// The "kind" column holds the index of the value's alternative.
enum Kind { kInt, kBool, kFloat, kDouble, kULong, kText, kKindCount };
static_assert(std::variant_size_v<Store::Value> == kKindCount);

/// Every page size is a multiple of this.
constexpr std::uintmax_t kSmallestPage = 512;

int Check(sqlite3* connection, int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  // The plain error is what a file without our table gives.
  const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  throw Error(sqlite3_errmsg(connection), damaged);
}

class Statement {
 public:
  Statement(sqlite3* connection, const char* sql) : connection_(connection) {
    Check(connection_, sqlite3_prepare_v2(connection_, sql, -1, &statement_, nullptr));
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement_); }

  template <class... Values>
  void Run(const Values&... values) {
    int index = 0;
    (Bind(++index, values), ...);
    NextRow();
    sqlite3_reset(statement_);
  }

  bool NextRow() { return Check(connection_, sqlite3_step(statement_)) == SQLITE_ROW; }
  std::int64_t Integer(int column) const { return sqlite3_column_int64(statement_, column); }

  /// SQLite keeps a NaN as null.
  double Real(int column) const {
    if (sqlite3_column_type(statement_, column) == SQLITE_NULL) return std::numeric_limits<double>::quiet_NaN();
    return sqlite3_column_double(statement_, column);
  }

  std::string Text(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : "";
  }

 private:
  template <class T>
  void Bind(int index, const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
      Check(connection_,
            sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    } else if constexpr (std::is_floating_point_v<T>) {
      Check(connection_, sqlite3_bind_double(statement_, index, value));
    } else {
      Check(connection_, sqlite3_bind_int64(statement_, index, static_cast<std::int64_t>(value)));
    }
  }

  sqlite3* connection_;
  sqlite3_stmt* statement_ = nullptr;
};

Store::Value ValueOf(const Statement& row, int column, std::int64_t kind) {
  switch (kind) {
    case kInt:
      return static_cast<int>(row.Integer(column));
    case kBool:
      return row.Integer(column) != 0;
    case kFloat:
      return static_cast<float>(row.Real(column));
    case kDouble:
      return row.Real(column);
    case kULong:
      return static_cast<std::uint64_t>(row.Integer(column));
    case kText:
      return row.Text(column);
    default:
      throw Error("an entry is of no known kind", true);
  }
}

/// SQLite reads the missing end of a page as zeros and may notice nothing. With a log beside it the file may
/// rightly be incomplete.
bool EndsWithinAPage(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  return !error && size % kSmallestPage != 0 && !fs::exists(file.string() + "-wal", error);
}

}  // namespace

SaveDatabase::SaveDatabase(const fs::path& file, int flags) : connection_(nullptr, sqlite3_close_v2) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(fs::absolute(file).c_str(), &opened, flags, nullptr);
  connection_.reset(opened);
  Check(opened, result);
}

void SaveDatabase::Execute(const char* sql) {
  Check(connection_.get(), sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

SaveDatabase::Entries SaveDatabase::Read(const fs::path& file) {
  if (EndsWithinAPage(file)) throw Error("the file is cut short", true);
  const SaveDatabase database(file, SQLITE_OPEN_READONLY);
  Statement check(database.connection_.get(), "PRAGMA integrity_check(1)");
  if (!check.NextRow() || check.Text(0) != "ok") throw Error("the file fails its integrity check", true);

  Entries entries;
  Statement rows(database.connection_.get(), "SELECT store, key, kind, value FROM entries");
  while (rows.NextRow()) {
    entries.push_back({static_cast<int>(rows.Integer(0)), rows.Text(1), ValueOf(rows, 3, rows.Integer(2))});
  }
  return entries;
}

void SaveDatabase::Create(const fs::path& file, const Entries& entries) {
  const fs::path draft = file.string() + ".new";
  std::error_code error;
  fs::remove(draft, error);
  {
    SaveDatabase database(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    database.Execute(
        "PRAGMA journal_mode = MEMORY;"
        "CREATE TABLE entries (store INTEGER, key TEXT, kind INTEGER NOT NULL, value, PRIMARY KEY (store, key))"
        " WITHOUT ROWID");
    database.Write(entries);
  }
  fs::rename(draft, file, error);
  if (error) throw Error(error.message(), false);
}

SaveDatabase SaveDatabase::Open(const fs::path& file) {
  SaveDatabase database(file, SQLITE_OPEN_READWRITE);
  if (sqlite3_db_readonly(database.connection_.get(), "main") == 1) throw Error("the file is read-only", false);
  // With a write-ahead log this setting keeps every transaction whole, and a commit does not wait for the disk. The
  // checkpoints, which do wait for it, are left to `Checkpoint` at a moment when nobody is playing; only a log that
  // has grown long for want of such a moment is moved by SQLite itself, after a commit.
  database.Execute(fmt::format("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = {}",
                               kPagesInALongLog)
                       .c_str());
  return database;
}

void SaveDatabase::Checkpoint() { Execute("PRAGMA wal_checkpoint(PASSIVE)"); }

void SaveDatabase::Write(const Entries& entries) {
  try {
    Execute("BEGIN IMMEDIATE");
    Statement put(connection_.get(), "REPLACE INTO entries VALUES (?, ?, ?, ?)");
    Statement remove(connection_.get(), "DELETE FROM entries WHERE store = ? AND key = ?");
    for (const Entry& entry : entries) {
      if (entry.value) {
        std::visit([&](const auto& value) { put.Run(entry.store, entry.key, entry.value->index(), value); },
                   *entry.value);
      } else {
        remove.Run(entry.store, entry.key);
      }
    }
    Execute("COMMIT");
  } catch (const Error&) {
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace engine
