/*
 * Finds resources by trying a shared list of folders in order, where the first folder that has the
 * file wins. `TryRead` and `Read` go through `Locate`, while `List` merges what all the folders
 * hold. `Overlay` changes the shared list, and so affects every later call.
 */
#include "engine/services/resources.h"

#include <algorithm>
#include <set>

#include "engine/core/error.h"
#include "engine/core/service.h"
#include "engine/services/files.h"

namespace engine::Resources {
namespace {

namespace fs = std::filesystem;

/// The folders to look in, in order: beside the program in a build, under "share" once it is installed.
struct SearchPath {
  SearchPath() {
    std::error_code error;
    fs::path home = fs::read_symlink("/proc/self/exe", error).parent_path();
    // For a program in /opt/bin with no "resources" beside it, `home` becomes a folder under
    // /opt/share.
    if (!fs::exists(home / "resources", error)) home = home.parent_path() / "share" / "brawlora";
    folders = {home / "resources", home / "packaged"};
  }

  std::vector<fs::path> folders;
};

}  // namespace

std::optional<fs::path> Locate(std::string_view path) {
  const fs::path relative(path);
  // Compares whole components, so "a..b" passes and "audio/../x" does not. An absolute path would
  // replace the folder it is joined to.
  if (relative.is_absolute() || std::count(relative.begin(), relative.end(), "..") > 0) return std::nullopt;
  for (const fs::path& folder : Service<SearchPath>().folders) {
    std::error_code error;
    if (fs::is_regular_file(folder / relative, error)) return folder / relative;
  }
  return std::nullopt;
}

std::optional<std::string> TryRead(std::string_view path) {
  const auto file = Locate(path);
  return file ? ReadFile(*file) : std::nullopt;
}

std::string Read(std::string_view path) {
  auto content = TryRead(path);
  if (!content) throw InputError(std::string(path) + ": this resource is missing or cannot be read");
  return std::move(*content);
}

std::vector<std::string> List(std::string_view folder) {
  std::set<std::string> paths;
  for (const fs::path& top : Service<SearchPath>().folders) {
    std::error_code error;
    // A folder that does not exist sets `error` and gives an empty range, so it is skipped.
    for (const auto& entry : fs::recursive_directory_iterator(top / folder, error)) {
      // Relative to `top` and not to `folder`, so each result can be given to `Locate` as it is.
      // The set drops a path found in two folders.
      if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(top).generic_string());
    }
  }
  return {paths.begin(), paths.end()};
}

void Overlay(const fs::path& folder) {
  auto& folders = Service<SearchPath>().folders;
  // In front of earlier overlays too, so the latest one wins.
  folders.insert(folders.begin(), folder);
}

}  // namespace engine::Resources
