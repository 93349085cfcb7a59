// Whole objects kept under a key, one object a key, in the store for serialised objects. It commits with the other
// stores, by tick. An object can be kept when it writes itself as JSON and reads itself back from it:
//
//   std::string ToJson() const;
//   static std::optional<T> FromJson(const Json& json);
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/json.h"
#include "engine/services/store.h"
#include "foundation/prelude.h"

namespace brawlora {

template <class T>
concept KeptAsJson = std::default_initializable<T> && requires(const T& object, const Json& json) {
  { object.ToJson() } -> std::convertible_to<std::string>;
  { T::FromJson(json) } -> std::same_as<std::optional<T>>;
};

namespace SaveLoadHandler {

/// Replaces what the key held.
template <KeptAsJson T>
void Save(std::string_view key, const T& object) {
  ObjectStore().SetString(key, object.ToJson());
}

/// The kept object; a new one when the key holds none, or holds what does not read as a `T`.
template <KeptAsJson T>
T Load(std::string_view key) {
  const std::optional<Json> json = Json::Parse(ObjectStore().GetString(key));
  if (!json) return T{};
  return T::FromJson(*json).value_or(T{});
}

inline bool Exist(std::string_view key) { return ObjectStore().HasKey(key); }

inline void DeleteKey(std::string_view key) { ObjectStore().DeleteKey(key); }

}  // namespace SaveLoadHandler

}  // namespace brawlora
