/*
 * Holds all stores in memory and copies their changes to SQLite. `Open` fills the stores from the
 * save or else the backup, `EndTick` decides when `Flush` commits the changed keys, and `Close`
 * commits and renews the backup. Both databases are written from memory, never from each other.
 * `failing_` and `ticksWaited_` carry the state of retries from tick to tick.
 */
#include "engine/services/save_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/time/date_time.h"
#include "engine/time/time.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSaveName = "save.db";
constexpr std::string_view kBackupName = "backup.db";
constexpr int kLongestWaitInTicks = Time::kTicksPerSecond;

/// Renames a database, with whatever SQLite keeps beside it, to the first free "NAME.damaged-N".
void SetAside(const fs::path& file) {
  std::string target;
  // The log is checked as well, because a set may consist of a log alone. If only
  // "save.db.damaged-1-wal" exists, the next number is 2.
  for (int number = 1; target.empty() || fs::exists(target) || fs::exists(target + "-wal"); ++number) {
    target = fmt::format("{}.damaged-{}", file.string(), number);
  }
  // The suffix goes after the number, so "save.db-wal" becomes "save.db.damaged-1-wal" and SQLite
  // still pairs it with its database.
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, target + suffix);
  }
}

}  // namespace

Store& Prefs() { return SaveFile::Get().At(SaveFile::kPrefs); }

Store& PlainPrefs() { return SaveFile::Get().At(SaveFile::kPlainPrefs); }

Store& ObjectStore() { return SaveFile::Get().At(SaveFile::kObjects); }

SaveCondition SaveConditionAtStart() { return SaveFile::Get().ConditionAtStart(); }

SaveFile& SaveFile::Get() { return Service<SaveFile>(); }

// Closes the database before giving up the folder, so that no other process takes it while the
// connection is open. Nothing is flushed here; that is left to `Close`.
SaveFile::~SaveFile() {
  database_.reset();
  if (lock_ >= 0) close(lock_);
}

void SaveFile::Open(const fs::path& folder) {
  folder_ = folder;
  const fs::path save = folder / kSaveName;
  const fs::path backup = folder / kBackupName;
  try {
    LockFolder();
    // Must be asked before `TryLoad`, which renames a damaged file and would make a damaged save
    // look like a first start.
    const bool firstStart = !fs::exists(save) && !fs::exists(backup);
    if (!TryLoad(save)) {
      if (!firstStart) condition_ = TryLoad(backup) ? SaveCondition::RestoredFromBackup : SaveCondition::StartedAfresh;
      // `SaveDatabase::Open` does not create a file, so one is written even when there are no
      // entries. After a restore it holds the backup's entries.
      SaveDatabase::Create(save, AllEntries());
    }
    database_ = SaveDatabase::Open(save);
  } catch (const fs::filesystem_error& error) {
    throw InputError(fmt::format("{}: this data folder cannot be used: {}", folder.string(), error.code().message()));
  } catch (const SaveDatabase::Error& error) {
    throw InputError(fmt::format("{}: the game cannot be saved here: {}", save.string(), error.what()));
  }
  BackUp();
}

void SaveFile::LockFolder() {
  fs::create_directories(folder_);
  // The system releases this lock however the process ends, so a crash leaves nothing stale behind.
  lock_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock_ < 0) throw fs::filesystem_error("open", std::error_code(errno, std::generic_category()));
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw InputError(folder_.string() + ": another copy of the game is already using this data folder");
  }
}

// Loads a file into the stores, or sets it aside and returns false. `Read` returns only once the
// whole file has been read, so a damaged one adds no entries and the backup can be loaded into
// stores that are still empty.
bool SaveFile::TryLoad(const fs::path& file) {
  try {
    if (fs::exists(file)) {
      for (SaveDatabase::Entry& entry : SaveDatabase::Read(file)) {
        if (entry.store < 0 || entry.store >= kStoreCount) continue;
        // Goes straight into `values_` and leaves `changed_` alone, so loaded entries are not
        // written back at the next tick.
        stores_[entry.store].values_.emplace(std::move(entry.key), std::move(*entry.value));
      }
      return true;
    }
  } catch (const SaveDatabase::Error& error) {
    // A file that is merely locked or inaccessible may be sound, so it is not renamed; `Open`
    // reports the error instead.
    if (!error.damaged) throw;
    Log::Warning("{} is damaged and is set aside: {}", file.string(), error.what());
  }
  SetAside(file);  // Of a missing file too: a log that outlived it must not be applied to its successor.
  return false;
}

void SaveFile::EndTick() {
  if (std::ranges::all_of(stores_, [](const Store& store) { return store.changed_.empty(); })) return;
  const bool urgent = std::ranges::any_of(stores_, &Store::urgent_);
  // Only ticks with changes pending are counted. An urgent change is committed in its own tick,
  // except while saving fails: then it too waits out the full second, so a broken disk is not
  // tried every tick.
  if ((urgent && !failing_) || ++ticksWaited_ >= kLongestWaitInTicks) Flush();
}

void SaveFile::Flush() {
  ticksWaited_ = 0;
  if (database_) {
    Clock::Record();  // With every commit, so that the next run's clock is never behind a time that was stored.
    try {
      database_->Write(ChangedEntries());
    } catch (const SaveDatabase::Error& error) {
      if (!std::exchange(failing_, true)) Log::Error("Saving failed and will be tried again: {}", error.what());
      // Leaves before the marks are cleared, so the same keys are written at the next try along
      // with any newer ones.
      return;
    }
    if (std::exchange(failing_, false)) Log::Info("Saving works again");
  }
  // Reached without a database too, so that the marks do not pile up when the stores live only in
  // memory.
  for (Store& store : stores_) {
    store.changed_.clear();
    store.urgent_ = false;
  }
}

void SaveFile::Checkpoint() {
  Flush();
  // `failing_` tells here whether the flush just made has failed.
  if (!database_ || failing_) return;
  try {
    database_->Checkpoint();
  } catch (const SaveDatabase::Error& error) {
    Log::Warning("The log of saved changes could not be moved into the file: {}", error.what());
  }
}

void SaveFile::Close() {
  if (!database_) return;
  Flush();
  // Taken from memory, so the backup includes changes even if the flush before it failed.
  BackUp();
  database_.reset();
}

void SaveFile::BackUp() const {
  try {
    // `Create` builds a draft and renames it, so a failure while writing leaves the previous
    // backup in place.
    SaveDatabase::Create(folder_ / kBackupName, AllEntries());
  } catch (const SaveDatabase::Error& error) {
    Log::Warning("The backup could not be renewed: {}", error.what());
  }
}

SaveDatabase::Entries SaveFile::AllEntries() const {
  SaveDatabase::Entries entries;
  for (int index = 0; index < kStoreCount; ++index) {
    for (const auto& [key, value] : stores_[index].values_) entries.push_back({index, key, value});
  }
  return entries;
}

SaveDatabase::Entries SaveFile::ChangedEntries() const {
  SaveDatabase::Entries entries;
  for (int index = 0; index < kStoreCount; ++index) {
    for (const std::string& key : stores_[index].changed_) {
      const Store::Value* value = stores_[index].Find(key);
      // A changed key that is no longer in its store gets no value, which `SaveDatabase::Write`
      // takes as an order to delete it.
      entries.push_back({index, key, value ? std::optional(*value) : std::nullopt});
    }
  }
  return entries;
}

}  // namespace engine
