#include "tools/bench/figures.h"

#include <algorithm>

namespace brawlora {

const std::vector<Measurement>& Measurements() {
  static const std::vector<Measurement> table{
      {"start", MeasureStart},        {"scenes", MeasureSceneChange}, {"fights", MeasureFights},
      {"frames", MeasureFightFrames}, {"memory", MeasureMemory},  // After all that plays the game, whose peak it
                                                                  // reports.
      {"size", MeasureSize},
  };
  return table;
}

double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples.at(std::min(static_cast<std::size_t>(share * double(samples.size())), samples.size() - 1));
}

}  // namespace brawlora
