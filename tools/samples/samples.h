// Small scenes that show a part of the engine or of the game by itself, for looking at while working on it. To add one,
// write a file with its function and give it a row in samples.cpp.
#pragma once

#include <span>
#include <string_view>

namespace brawlora::samples {

struct Sample {
  std::string_view name;
  /// Creates the scene's objects.
  void (*build)();
};

std::span<const Sample> All();

}  // namespace brawlora::samples
