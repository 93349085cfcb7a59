/*
 * Hands the text unchanged to the engine's Md5Hex and returns its digest.
 */
#include "online/net/dictionary_utils.h"

#include "engine/services/http.h"

namespace brawlora::QLNetWork::DictionaryUtils {

std::string MD5Hash(std::string_view input) { return Md5Hex(input); }

}  // namespace brawlora::QLNetWork::DictionaryUtils
