/*
 * Expands keys.inc twice, into a table of key values and a table of their names, so that a key's
 * number is its index in both, which a compile-time check enforces.
 */
#include "foundation/localization/key.h"

#include <cstddef>
#include <iterator>

namespace brawlora {
namespace {

constexpr Key kKeys[] = {
#define BRAWLORA_KEY(name, value) Key::name,
#include "foundation/localization/keys.inc"
#undef BRAWLORA_KEY
};

constexpr std::string_view kNames[] = {
#define BRAWLORA_KEY(name, value) #name,
#include "foundation/localization/keys.inc"
#undef BRAWLORA_KEY
};

constexpr bool ValuesMatchPositions() {
  for (std::size_t i = 0; i < std::size(kKeys); ++i) {
    if (static_cast<std::size_t>(kKeys[i]) != i) return false;
  }
  return true;
}
static_assert(ValuesMatchPositions(), "the values in keys.inc must count up from 0");

}  // namespace

std::string_view KeyName(Key key) {
  // A negative value becomes a huge index in this cast, so the one comparison below rejects it
  // too.
  const auto index = static_cast<std::size_t>(key);
  return index < std::size(kNames) ? kNames[index] : std::string_view();
}

std::span<const Key> AllKeys() { return kKeys; }

}  // namespace brawlora
