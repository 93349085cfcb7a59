// The player record that the user-record sync keeps on the remote API, and its copy on the device, which is kept in
// the plain store under "user_keydata" from its first read on.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/prelude.h"

namespace engine {
class Json;
}

namespace brawlora::QLNetWork {

/// The record's block of 119 whole numbers, kept in the order of the wire form.
class AttributesUser {
 public:
  static constexpr std::size_t kCount = 119;
  /// The keys, in order.
  static const std::array<std::string, kCount>& Names();

  AttributesUser();
  /// Panics for a name that the block lacks.
  int& operator[](std::string_view name);
  int operator[](std::string_view name) const;

  bool operator==(const AttributesUser&) const = default;

 private:
  std::array<int, kCount> values_{};
};

struct User {
  std::string player_id;
  std::string fb_id;
  std::string sync_hash;
  std::string checksum;
  AttributesUser attrs;

  std::string ToJson() const;
  /// Absent unless the value is an object. Keys it lacks keep their defaults; values of another type too.
  static std::optional<User> FromJson(const Json& json);

  bool operator==(const User&) const = default;
};

namespace UserDataManager {

inline constexpr char userdataKey[] = "user_keydata";

/// Read from the store once in a run; a missing or damaged copy is replaced by an empty record, stored at once.
const User& user();
/// Replaces the copy and stores it at once.
void user(User record);

}  // namespace UserDataManager

}  // namespace brawlora::QLNetWork
