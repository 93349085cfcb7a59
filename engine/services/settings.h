// The settings file: a flat JSON object of texts. Server addresses and keys come from here, never from code.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::Settings {

std::string Get(std::string_view key, std::string fallback = {});
/// For this run only; the file is never written.
void Set(std::string_view key, std::string value);
/// Adds the file's entries. Throws `InputError` when it is missing or malformed.
void Load(const std::filesystem::path& file);

}  // namespace engine::Settings
