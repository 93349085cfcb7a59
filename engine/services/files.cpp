/*
 * Takes the size first and fills a text of that size in one read, so a file that shrinks in
 * between counts as unreadable.
 */
#include "engine/services/files.h"

#include <fstream>

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  std::string content(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content))) return std::nullopt;
  return content;
}

}  // namespace engine
