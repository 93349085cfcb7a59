// A fresh temporary folder that is removed, with everything in it, when this object ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/error.h"

namespace brawlora {

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "brawlora-XXXXXX";
    if (!mkdtemp(pattern.data())) throw engine::InputError(pattern + ": no temporary folder can be made here");
    path_ = pattern;
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace brawlora
