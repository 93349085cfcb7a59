/*
 * Reads the server's two keys from a JSON file in the data folder, or draws them at random and
 * writes that file when it is absent. Both keys come from one helper that picks characters from an
 * alphabet, and the access key then gets its dashes. An existing file is either used as it stands
 * or refused with an error; it is not replaced here.
 */
#include "tools/local_server/server_keys.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <random>

#include "engine/core/error.h"
#include "engine/services/files.h"
#include "engine/services/json.h"

namespace brawlora::local_server {
namespace {

constexpr const char* kKeysFile = "keys.json";
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::string_view kKeyCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kLoggerKeyLength = 32;
/// Where the dashes of the access key fall: 8-4-4-4-12.
constexpr std::array kDashes = {8, 13, 18, 23};
constexpr int kAccessKeyLength = 36;

std::string RandomText(int length, std::string_view alphabet) {
  // The system's source, not the game's generator: a key must not follow from a seed.
  std::random_device source;
  // Both ends of the range are included, hence the minus one. The alphabet must not be empty, or
  // the bound would wrap round.
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string text;
  for (int i = 0; i < length; ++i) text += alphabet[pick(source)];
  return text;
}

// Draws 36 hexadecimal digits and overwrites those at 8, 13, 18 and 23, which leaves 32 random
// ones.
std::string MakeAccessKey() {
  std::string key = RandomHex(kAccessKeyLength);
  for (const int dash : kDashes) key[dash] = '-';
  return key;
}

}  // namespace

std::string RandomHex(int length) { return RandomText(length, kHexDigits); }

ServerKeys LoadOrMakeKeys(const std::filesystem::path& dataFolder) {
  const std::filesystem::path file = dataFolder / kKeysFile;
  if (std::filesystem::exists(file)) {
    const std::optional<std::string> text = engine::ReadFile(file);
    const std::optional<engine::Json> json = text ? engine::Json::Parse(*text) : std::nullopt;
    if (!json || !(*json)["access_key"].IsString() || !(*json)["logger_key"].IsString()) {
      throw engine::InputError(file.string() + ": the server's keys are damaged; remove the file to make new ones");
    }
    return {(*json)["access_key"].AsString(), (*json)["logger_key"].AsString()};
  }

  ServerKeys keys{MakeAccessKey(), RandomText(kLoggerKeyLength, kKeyCharacters)};
  std::filesystem::create_directories(dataFolder);
  const std::string text =
      engine::Json::Object({{"access_key", keys.accessKey}, {"logger_key", keys.loggerKey}}).Dump() + "\n";
  // Made readable by the owner alone from the start, so that no other user can catch it in between.
  const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
  // O_EXCL makes the open fail if the file has appeared since the check above, so keys stored by
  // another process are not overwritten. A short write counts as a failure too.
  const bool written = descriptor >= 0 && ::write(descriptor, text.data(), text.size()) == ssize_t(text.size());
  if (descriptor >= 0) ::close(descriptor);
  if (!written) throw engine::InputError(file.string() + ": the server's keys cannot be written");
  return keys;
}

}  // namespace brawlora::local_server
