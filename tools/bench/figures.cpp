#include "tools/bench/figures.h"

#include <algorithm>

namespace brawlora {

const std::vector<Measurement>& Measurements() {
  // Memory comes after all that plays the game, since it reports the peak.
  static const std::vector<Measurement> table{
      {"start", MeasureStart},        {"scenes", MeasureSceneChange}, {"fights", MeasureFights},
      {"frames", MeasureFightFrames}, {"memory", MeasureMemory},      {"size", MeasureSize},
  };
  return table;
}

double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples.at(std::min(static_cast<std::size_t>(share * double(samples.size())), samples.size() - 1));
}

}  // namespace brawlora
