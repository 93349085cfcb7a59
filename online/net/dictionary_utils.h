// Helpers of the online core for what it signs.
#pragma once

#include <string>
#include <string_view>

#include "foundation/prelude.h"

namespace brawlora::QLNetWork::DictionaryUtils {

/// The MD5 digest of the text's UTF-8 bytes, as 32 lower-case hexadecimal digits.
std::string MD5Hash(std::string_view input);

}  // namespace brawlora::QLNetWork::DictionaryUtils
