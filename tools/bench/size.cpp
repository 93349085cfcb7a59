/*
 * Adds up the bytes of the built game and of its listed resources and gives both, and their sum,
 * in MiB.
 */
#include <filesystem>

#include "engine/core/error.h"
#include "engine/services/resources.h"
#include "tools/bench/figures.h"

namespace brawlora {

Figures MeasureSize() {
  namespace fs = std::filesystem;
  constexpr double kMebibyte = 1 << 20;
  // The game is looked for beside this program: "/out/bench" becomes "/out/brawlora".
  const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("brawlora");
  if (!fs::exists(program)) throw InputError(program.string() + ": the game has not been built");
  std::uintmax_t resources = 0;
  for (const std::string& path : Resources::List("")) resources += fs::file_size(Resources::Locate(path).value());
  // A program of 52,428,800 bytes comes out as 50 MiB.
  const double programSize = double(fs::file_size(program)) / kMebibyte;
  const double resourcesSize = double(resources) / kMebibyte;
  return {{"program_size", programSize, "MiB"},
          {"resources_size", resourcesSize, "MiB"},
          {"game_with_resources_size", programSize + resourcesSize, "MiB"}};
}

}  // namespace brawlora
