/*
 * Holds text settings in one map, reached through `Service`, that `Load` and `Set` write and `Get`
 * reads; the latest write to a key wins.
 */
#include "engine/services/settings.h"

#include <map>

#include "engine/core/error.h"
#include "engine/core/service.h"
#include "engine/services/files.h"
#include "engine/services/table.h"

namespace engine::Settings {
namespace {

struct Entries {
  std::map<std::string, std::string, std::less<>> byKey;
};

}  // namespace

std::string Get(std::string_view key, std::string fallback) {
  const auto& entries = Service<Entries>().byKey;
  const auto found = entries.find(key);
  if (found == entries.end()) return fallback;
  return found->second;
}

void Set(std::string_view key, std::string value) { Service<Entries>().byKey[std::string(key)] = std::move(value); }

void Load(const std::filesystem::path& file) {
  const auto text = ReadFile(file);
  if (!text) throw InputError(file.string() + ": this settings file is missing or cannot be read");
  // The parser's own message quotes the text around the fault, which may be a key.
  if (!Json::Parse(*text)) throw InputError(file.string() + ": this settings file is not valid JSON");
  // Each field shares ownership of the parsed file, so the temporary row may go before the loop
  // starts. A value that is not a text throws here, with the entries before it already set.
  for (const auto& [key, value] : TableRow::Parse(*text, file.string()).Fields()) Set(key, value.Text());
}

}  // namespace engine::Settings
