// Random choices: an index by its weight (`RandomByWeight::`), and several elements of a list (`RandomTools::`).
#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace brawlora {

namespace Core::Util::RandomByWeight {

/// An index with a likelihood in proportion to its weight. When no weight is positive it is the last, and so -1 for
/// an empty list.
int Choose(const std::vector<float>& weights);
/// The same for a given roll from 0 to 1.
int ChooseAt(const std::vector<float>& weights, float roll);
inline int SpawnByWeight(const std::vector<float>& weights) { return Choose(weights); }
/// 0 or 1.
inline int RandomTwoElement(float weight0, float weight1) { return Choose({weight0, weight1}); }

}  // namespace Core::Util::RandomByWeight

namespace RandomByWeight = Core::Util::RandomByWeight;

namespace RandomTools {

/// The positions behind the two `PickRandom`s.
std::vector<int> PickPositions(int size, int count);
std::vector<int> PickPositions(int size, int count, std::vector<float> weights);

template <class T>
std::vector<T> ValuesAt(const std::vector<T>& values, const std::vector<int>& positions) {
  std::vector<T> picked;
  picked.reserve(positions.size());
  for (const int position : positions) picked.push_back(values[position]);
  return picked;
}

/// `count` elements from different positions, in the order drawn. At least one element is always left out.
template <class T>
std::vector<T> PickRandom(const std::vector<T>& values, int count) {
  return ValuesAt(values, PickPositions(static_cast<int>(values.size()), count));
}

/// With a weight for each position. An element may come up more than once.
template <class T>
std::vector<T> PickRandom(const std::vector<T>& values, int count, const std::vector<float>& weights) {
  return ValuesAt(values, PickPositions(static_cast<int>(values.size()), count, weights));
}

}  // namespace RandomTools

}  // namespace brawlora
