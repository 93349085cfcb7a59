#include "foundation/core/random_tools.h"

#include <algorithm>
#include <functional>
#include <numeric>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace brawlora {

namespace Core::Util::RandomByWeight {

int Choose(const std::vector<float>& weights) { return ChooseAt(weights, Random().Value()); }

int ChooseAt(const std::vector<float>& weights, float roll) {
  float rest = std::accumulate(weights.begin(), weights.end(), 0.0f) * roll;
  // A roll of exactly 1 walks off the end, and then belongs to the last index that has any weight.
  int last = static_cast<int>(weights.size()) - 1;
  for (int i = 0; i < std::ssize(weights); ++i) {
    if (weights[i] > 0) {
      if (rest < weights[i]) return i;
      last = i;
    }
    rest -= weights[i];
  }
  return last;
}

}  // namespace Core::Util::RandomByWeight

namespace RandomTools {
namespace {

/// The first steps of a shuffle, in which `partner` says with which position each one is swapped.
std::vector<int> Draw(int size, int count, const std::function<int(int)>& partner) {
  std::vector<int> positions(size);
  std::iota(positions.begin(), positions.end(), 0);
  std::vector<int> drawn;
  for (int i = 0; i < std::min(count, size - 1); ++i) {
    std::swap(positions[i], positions[partner(i)]);
    drawn.push_back(positions[i]);
  }
  return drawn;
}

}  // namespace

std::vector<int> PickPositions(int size, int count) {
  return Draw(size, count, [size](int i) { return Random().Range(i, size); });
}

std::vector<int> PickPositions(int size, int count, std::vector<float> weights) {
  weights.resize(size);
  std::vector<int> drawn = Draw(size, count, [&](int) { return RandomByWeight::Choose(weights); });
  for (const int position : drawn) Log::Info("index: {}", position);
  return drawn;
}

}  // namespace RandomTools

}  // namespace brawlora
