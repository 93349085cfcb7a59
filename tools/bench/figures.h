// What `bench` measures, as a table. Each source file takes one measurement, which yields one figure or several; a
// new file adds its function here and its row in `Measurements`.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/prelude.h"

namespace brawlora {

struct Figure {
  std::string name;
  double value = 0;
  std::string_view unit;
};
using Figures = std::vector<Figure>;

struct Measurement {
  std::string_view name;
  Figures (*take)();
};

/// In the order in which they are taken.
const std::vector<Measurement>& Measurements();

/// What a figure should reach. Most are upper limits; a speed is a lower one.
struct Target {
  std::string_view figure;
  double limit = 0;
  bool atLeast = false;

  bool IsMet(double value) const { return atLeast ? value >= limit : value <= limit; }
};
/// Null for a figure that has none, which is printed for information.
const Target* TargetOf(std::string_view figure);

Figures MeasureStart();
Figures MeasureSceneChange();
Figures MeasureFights();
Figures MeasureFightFrames();
Figures MeasureFling();
Figures MeasureMemory();
Figures MeasureSize();

/// The option with which `MeasureStart` starts this program again, and what that process then does.
constexpr std::string_view kFirstFrameOption = "--first-frame";
/// With it, that process reads the servers' addresses from a settings file.
constexpr std::string_view kFirstFrameSettingsOption = "--first-frame-settings";
[[noreturn]] void ShowFirstFrameAndExit(const std::string& dataFolder, const std::string& settingsFile);

class Stopwatch {
 public:
  double Milliseconds() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// The pixels of the screen, for a frame's fill in screens' worth.
double ScreenPixels();

/// The sample below which this share of them lies: 0.5 gives the median, 1 the largest. There must be one.
double Percentile(std::vector<double> samples, double share);

}  // namespace brawlora
