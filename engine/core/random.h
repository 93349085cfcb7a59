// Seeded randomness that gives the same numbers on every platform.
#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.h"

namespace engine {

class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 0) : state_(seed) {}

  std::uint64_t Next();
  /// From `low` up to but never `high`; `low` when the two are equal. The ends may be given in either order.
  int Range(int low, int high);
  /// Anywhere between the two ends, both included.
  float Range(float low, float high);
  /// From 0 to 1, both included.
  float Value() { return Range(0.0f, 1.0f); }
  Vec2 InsideUnitCircle();

  /// One element of a list that is not empty.
  template <class List>
  auto& Pick(List& list) {
    return list[static_cast<std::size_t>(Range(0, static_cast<int>(std::size(list))))];
  }

 private:
  std::uint64_t state_;
};

/// The generator of the game's rules: `Random().Range(6, 12)`.
RandomGenerator& Random();
/// The generator of sparks and other decoration. It is separate so that retouching an effect cannot change a fight.
RandomGenerator& VisualRandom();
void SeedRandom(std::uint64_t seed);

}  // namespace engine
