// The stores' life in the data folder, driven by `Engine`. "save.db" takes each tick's changes; "backup.db" is a whole
// copy made when a run starts and ends. A damaged file is renamed, never deleted, and the backup takes its place.
#pragma once

#include <array>
#include <filesystem>
#include <optional>

#include "engine/services/save_database.h"
#include "engine/services/store.h"

namespace engine {

class SaveFile {
 public:
  enum StoreIndex { kPrefs, kPlainPrefs, kObjects, kEngineRecords, kStoreCount };

  static SaveFile& Get();
  /// What the engine itself remembers: the steady clock and the device's identifier.
  static Store& EngineRecords() { return Get().At(kEngineRecords); }

  SaveFile() = default;
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;
  ~SaveFile();

  Store& At(StoreIndex index) { return stores_[index]; }
  SaveCondition ConditionAtStart() const { return condition_; }

  /// Takes the folder for this run and loads it. Throws `InputError` when it is in use or cannot be written.
  /// Without this call the stores live in memory.
  void Open(const std::filesystem::path& folder);
  /// Commits what is due. After a failure the changes are kept, and tried again a second later.
  void EndTick();
  /// Commits at once whatever has changed.
  void Flush();
  /// Commits, and moves the log of writes into the file, which waits for the disk: for a moment when the player is
  /// waiting anyway. A failure is left for the next time.
  void Checkpoint();
  /// Flushes and makes the backup.
  void Close();

 private:
  void LockFolder();
  bool TryLoad(const std::filesystem::path& file);
  void BackUp() const;
  SaveDatabase::Entries AllEntries() const;
  SaveDatabase::Entries ChangedEntries() const;

  std::array<Store, kStoreCount> stores_;
  std::filesystem::path folder_;
  int lock_ = -1;
  std::optional<SaveDatabase> database_;
  SaveCondition condition_ = SaveCondition::Intact;
  int ticksWaited_ = 0;
  bool failing_ = false;
};

}  // namespace engine
