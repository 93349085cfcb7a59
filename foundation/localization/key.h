// The keys of every text shown in the player's language. A key's name is the name of its element in the
// language files under resources/Localize/. The keys themselves are listed in keys.inc.
#pragma once

#include <span>
#include <string_view>

namespace brawlora {

enum class Key {
#define BRAWLORA_KEY(name, value) name = (value),
#include "foundation/localization/keys.inc"
#undef BRAWLORA_KEY
};

// The key's element name in the language files; empty for a value that is no key.
std::string_view KeyName(Key key);

// Every key, in order of value.
std::span<const Key> AllKeys();

}  // namespace brawlora
