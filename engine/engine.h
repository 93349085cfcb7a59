// One run of the game. While an `Engine` exists the scene, the clocks and the services can be used; when it ends they
// are gone. There is one at a time, and everything happens on its thread. It has no window: whoever owns it feeds it
// input, advances it and, when a picture is wanted, draws it (see `Window` and `Screenshot`).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/core/math.h"
#include "engine/time/date_time.h"

namespace engine {

struct EngineOptions {
  /// Where the stores are kept. Empty: in memory, lost at the end of the run.
  std::filesystem::path dataFolder{};
  /// Empty: no settings.
  std::filesystem::path settingsFile{};
  std::uint64_t seed = 1;
  /// In pixels.
  Vec2 screenSize{1280, 720};
  /// A simulated run starts at this local time, and its clocks advance with the ticks. It has fixed device facts, is
  /// silent and opens no links. Without a value the run uses the real device.
  std::optional<DateTime> simulatedStart = DateTime::Of(2027, 1, 4, 12);
};

class Engine {
 public:
  /// Throws `InputError` when the data folder or the settings cannot be used.
  explicit Engine(EngineOptions options = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& Current();
  const EngineOptions& Options() const { return options_; }
  bool IsSimulated() const { return options_.simulatedStart.has_value(); }

  /// One step of 1/60 s, in this order: input, finished requests, `Start`, physics and contacts, `Update`, routines,
  /// tweens, `Animate`, `LateUpdate`, destruction, a pending scene change, the stores' commit.
  void Tick();
  /// Runs the ticks that make up this many seconds.
  void RunFor(float seconds);
  /// Accounts for the time that a displayed frame took and runs the ticks that are due, catching up at most 100 ms.
  /// Returns how many ran.
  int Advance(double elapsedSeconds);

  Vec2 ScreenSize() const { return options_.screenSize; }
  void SetScreenSize(Vec2 pixels) { options_.screenSize = pixels; }

  /// Lets go of all fingers and keys on the way out, and tells every component either way.
  void SetInBackground(bool inBackground);
  bool IsInBackground() const { return inBackground_; }

  void RequestQuit() { quitRequested_ = true; }
  bool IsQuitRequested() const { return quitRequested_; }

 private:
  void End();

  EngineOptions options_;
  double owedSeconds_ = 0;
  bool inBackground_ = false;
  bool quitRequested_ = false;
  bool checkpointedThisLoad_ = false;
};

}  // namespace engine
