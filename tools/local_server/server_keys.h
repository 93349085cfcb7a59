// The local server's secrets: the access key that the remote API and the gift codes ask for, and the event logger's
// key. They are made at random the first time a data folder is used and kept in it, readable by its owner only, so
// that no key is ever part of the program.
#pragma once

#include <filesystem>
#include <string>

#include "foundation/prelude.h"

namespace brawlora::local_server {

struct ServerKeys {
  /// The same form as a device's identifier: 36 characters, lower-case hexadecimal digits and dashes.
  std::string accessKey;
  /// 32 letters and digits.
  std::string loggerKey;
};

/// Random lower-case hexadecimal digits from the system's source, for keys and sync hashes.
std::string RandomHex(int length);

/// Reads the keys of the data folder, or makes and stores them. Throws `InputError` when the file is damaged or
/// cannot be written.
ServerKeys LoadOrMakeKeys(const std::filesystem::path& dataFolder);

}  // namespace brawlora::local_server
