// A fresh folder for a test's files, removed with everything in it at the end of the test.
#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

#include "tools/playtest/scratch_folder.h"

class TempFolder : public brawlora::ScratchFolder {
 public:
  /// Creates or replaces a file below the folder, and returns its path.
  std::filesystem::path Write(const std::filesystem::path& name, std::string_view content) const {
    std::filesystem::create_directories((Path() / name).parent_path());
    std::ofstream(Path() / name, std::ios::binary) << content;
    return Path() / name;
  }
};
