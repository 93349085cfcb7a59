// The whole game without a window, driven by commands (see README.md in this folder). It owns the `Engine`, so while
// it exists a test may also look at the game's objects and stores directly.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/draw/screenshot.h"
#include "engine/engine.h"
#include "engine/services/json.h"
#include "foundation/prelude.h"
#include "tools/local_server/local_server.h"
#include "tools/playtest/scratch_folder.h"

namespace brawlora {

struct PlaytestOptions {
  /// Without a data folder it uses a temporary one.
  EngineOptions engine{};
  /// "KEY=KIND:VALUE", written to the game's store before the first start.
  std::vector<std::string> set{};
  /// Called before every start of the game, when the engine is already running.
  Callback beforeStart{};
  /// Called after every start, once the game has connected its parts and before its first tick, to watch or replace
  /// one of those connections.
  Callback afterStart{};
  /// Runs the local server for the whole run, its records kept under the data folder, and points the game at it.
  bool server = false;
  /// "KEY=VALUE" for values of the configuration that the local server hands out.
  std::vector<std::string> remote{};
  /// Made-up players that the local server ranks on its boards.
  int serverPlayers = 0;
};

class Playtest {
 public:
  /// Starts the game and runs its first tick. Throws `InputError` for bad options.
  explicit Playtest(PlaytestOptions options = {});

  /// Carries out one line. The answer has "ok", and "error" when that is false; it is null for a blank line.
  Json Do(std::string_view line);
  /// Ends the game as a player would, and starts it on the same data folder that much later.
  void Restart(double secondsLater = 0);

  /// As fast as it can, but in real time while a request is in flight or live frames are drawn.
  void Tick();
  /// After every tick, draws the frame as the window would, on time, and waits for the rest of the tick's real time.
  void DrawLiveFrames(bool on);
  /// The last of those frames, while they are drawn.
  const Screenshot* LiveFrame() const { return liveFrame_ ? &*liveFrame_ : nullptr; }
  void Wait(double seconds);
  /// False when the time ran out first.
  bool WaitUntil(const std::function<bool()>& condition, double seconds);

  /// Fingers go by the name of what they hold. Positions are in pixels. The game feels them in the next tick.
  void PutFinger(const std::string& name, Vec2 position);
  void MoveFinger(const std::string& name, Vec2 position);
  /// Does nothing when that finger is not down.
  void LiftFinger(const std::string& name);
  bool IsFingerDown(const std::string& name) const { return fingers_.contains(name); }

  /// For the choices of the monkey and the bot, so that they leave the game's own numbers alone.
  RandomGenerator& Dice() { return dice_; }
  /// The seed of the game's rules in this run.
  std::uint64_t Seed() const { return options_.engine.seed; }
  /// Absent without `server`.
  local_server::LocalServer* Server() { return server_ ? &*server_ : nullptr; }

 private:
  struct Finger {
    int id;
    Vec2 position;
  };

  void Start(const std::vector<std::string>& assignments);

  PlaytestOptions options_;
  std::optional<ScratchFolder> scratch_;
  // Ends after the game, which may still be talking to it.
  std::optional<local_server::LocalServer> server_;
  std::optional<Engine> engine_;
  std::map<std::string, Finger> fingers_;
  int nextFinger_ = 0;
  RandomGenerator dice_;
  bool drawsLive_ = false;
  std::optional<Screenshot> liveFrame_;
};

}  // namespace brawlora
