/*
 * Keeps two independent generators in one service, and seeds both from a single number.
 */
#include "engine/core/random.h"

#include "engine/core/service.h"

namespace engine {
namespace {

struct Generators {
  RandomGenerator rules;
  RandomGenerator visual;
};

}  // namespace

// SplitMix64. The standard library's distributions differ between platforms, so none of them is used.
std::uint64_t RandomGenerator::Next() {
  std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return z ^ z >> 31;
}

int RandomGenerator::Range(int low, int high) {
  if (low == high) return low;
  // In 64 bits, as the distance between two ints can overflow an int. With the ends reversed it
  // counts down: `Range(6, 2)` gives 6, 5, 4 or 3.
  const std::int64_t span = std::int64_t{high} - low;
  const auto steps = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? low + steps : low - steps);
}

float RandomGenerator::Range(float low, float high) {
  constexpr std::uint64_t kSteps = (1 << 24) - 1;  // All that a float can tell apart.
  return std::lerp(low, high, static_cast<float>(Next() & kSteps) / kSteps);
}

Vec2 RandomGenerator::InsideUnitCircle() {
  // The root spreads points evenly: a quarter of the draws land within radius 0.5, which holds a
  // quarter of the area.
  const float radius = std::sqrt(Value());
  return Direction(Range(0.0f, 360.0f)) * radius;
}

RandomGenerator& Random() { return Service<Generators>().rules; }

RandomGenerator& VisualRandom() { return Service<Generators>().visual; }

void SeedRandom(std::uint64_t seed) {
  RandomGenerator seeds(seed);
  // The order of these draws decides which stream each generator gets from a seed.
  Random() = RandomGenerator(seeds.Next());
  VisualRandom() = RandomGenerator(seeds.Next());
}

}  // namespace engine
