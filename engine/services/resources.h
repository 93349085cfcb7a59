// The game's read-only files, by their path under the resources folder ("tables/heroes.json"). The folder is found
// beside the program, so the game runs from anywhere.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Resources {

/// Absent when there is no such file, or when the path tries to leave the folder.
std::optional<std::filesystem::path> Locate(std::string_view path);
std::optional<std::string> TryRead(std::string_view path);
/// Throws `InputError` when the file cannot be read.
std::string Read(std::string_view path);
/// The paths of all files in and below a folder, sorted.
std::vector<std::string> List(std::string_view folder);

/// For the rest of this run, files in `folder` hide those of the same path. For tests.
void Overlay(const std::filesystem::path& folder);

}  // namespace engine::Resources
