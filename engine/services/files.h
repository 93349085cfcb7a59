// Whole files by their path on the device. For the game's own files see `Resources`.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// Absent when it is not a regular file or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace engine
