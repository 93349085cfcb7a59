// What the online core may write to the log of what it sends. Keys travel in a query and codes in a body, and the
// log can be read by whoever has the device, so both are cut out of the lines; the request itself keeps them.
#pragma once

#include <string>
#include <string_view>

#include "engine/services/json.h"
#include "foundation/prelude.h"

namespace brawlora::QLNetWork {

/// The address up to its query or fragment.
std::string WithoutQuery(std::string_view url);
/// A secret that the player typed or the server issued, as the log shows it: only its length.
std::string MaskedText(std::string_view secret);
/// The same value, with every member named "code", "sign" or "purchase_token", at any depth, written as "***".
Json MaskSecrets(const Json& value);

}  // namespace brawlora::QLNetWork
