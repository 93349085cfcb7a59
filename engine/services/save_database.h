// One SQLite file that holds the entries of the stores. Only `SaveFile` uses it.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/services/store.h"

struct sqlite3;

namespace engine {

class SaveDatabase {
 public:
  struct Error : std::runtime_error {
    Error(const std::string& message, bool isDamage) : std::runtime_error(message), damaged(isDamage) {}
    /// The content is at fault, and not the disk or the access rights.
    bool damaged;
  };

  struct Entry {
    int store = 0;
    std::string key;
    /// Absent, in a write: delete the key.
    std::optional<Store::Value> value;
  };
  using Entries = std::vector<Entry>;

  /// Checks a file and reads all of it, without changing it. Every operation throws `Error` when it fails.
  static Entries Read(const std::filesystem::path& file);
  /// Puts a complete new file in place in one step.
  static void Create(const std::filesystem::path& file, const Entries& entries);
  /// Opens a sound file for `Write`.
  static SaveDatabase Open(const std::filesystem::path& file);

  /// All or nothing.
  void Write(const Entries& entries);
  /// Moves the log of committed writes into the file proper, so that the log stays short. It waits for the disk.
  void Checkpoint();

 private:
  SaveDatabase(const std::filesystem::path& file, int flags);
  void Execute(const char* sql);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace engine
