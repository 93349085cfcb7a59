#include "tools/bench/figures.h"

#include <algorithm>

#include "engine/engine.h"

namespace brawlora {

const std::vector<Measurement>& Measurements() {
  // Memory comes after all that plays the game, since it reports the peak.
  static const std::vector<Measurement> table{
      {"start", MeasureStart},        {"scenes", MeasureSceneChange}, {"fights", MeasureFights},
      {"frames", MeasureFightFrames}, {"fling", MeasureFling},        {"memory", MeasureMemory},
      {"size", MeasureSize},
  };
  return table;
}

const Target* TargetOf(std::string_view figure) {
  // What a player on a modest machine notices: a start that keeps them waiting, a frame that misses the display's
  // refresh, a scene change that stalls, a download that is too large.
  static constexpr Target kTargets[]{
      {"start_to_first_frame_new_player", 400},
      {"start_to_first_frame", 400},
      {"start_to_first_frame_with_server", 400},
      {"start_to_first_frame_server_down", 400},
      {"slowest_change_to_battle", 150},
      {"slowest_change_to_menu", 150},
      {"undrawn_fight_speed", 100, true},
      {"fight_frame_p99", 2},
      {"fight_frame_worst", 16},
      {"fling_frame_p99", 2},
      {"fling_frame_worst", 16},
      {"first_frame_of_a_screen_worst", 16},
      {"peak_memory", 100},
      {"game_with_resources_size", 35},
  };
  const auto found = std::ranges::find(kTargets, figure, &Target::figure);
  return found == std::end(kTargets) ? nullptr : found;
}

double ScreenPixels() {
  const Vec2 size = Engine::Current().ScreenSize();
  return double(size.x) * double(size.y);
}

double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples.at(std::min(static_cast<std::size_t>(share * double(samples.size())), samples.size() - 1));
}

}  // namespace brawlora
