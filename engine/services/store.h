// What the game remembers between runs. A write is visible at once, and all the writes of one tick, to all three
// stores, reach the disk in one transaction: a crash cannot keep half of a purchase.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Store {
 public:
  using Value = std::variant<int, bool, float, double, std::uint64_t, std::string>;

  /// `Soon` is for a counter that changes every tick: it may wait up to a second for the disk.
  enum class Commit { ThisTick, Soon };

  bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
  void DeleteKey(std::string_view key);
  /// Null when the key is absent.
  const Value* Find(std::string_view key) const;

  /// A key that is absent, or that holds another kind, reads as the fallback.
  template <class T>
  T Get(std::string_view key, T fallback = {}) const {
    const T* value = std::get_if<T>(Find(key));
    return value ? *value : fallback;
  }
  int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
  bool GetBool(std::string_view key, bool fallback = false) const { return Get(key, fallback); }
  float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
  double GetDouble(std::string_view key, double fallback = 0) const { return Get(key, fallback); }
  std::uint64_t GetULong(std::string_view key, std::uint64_t fallback = 0) const { return Get(key, fallback); }
  std::string GetString(std::string_view key, std::string fallback = {}) const { return Get(key, std::move(fallback)); }

  void Set(std::string_view key, Value value, Commit commit = Commit::ThisTick);
  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetBool(std::string_view key, bool value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetDouble(std::string_view key, double value) { Set(key, value); }
  void SetULong(std::string_view key, std::uint64_t value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

 private:
  friend class SaveFile;
  std::map<std::string, Value, std::less<>> values_;
  std::set<std::string, std::less<>> changed_;
  bool urgent_ = false;
};

/// The game's preferences: nearly all of the player's state.
Store& Prefs();
/// The platform's plain preferences. The same key here and in `Prefs` names two entries.
Store& PlainPrefs();
/// Whole serialised objects by key.
Store& ObjectStore();

/// What was found in the data folder at the start. The player should be told of anything but `Intact`.
enum class SaveCondition { Intact, RestoredFromBackup, StartedAfresh };
SaveCondition SaveConditionAtStart();

}  // namespace engine
