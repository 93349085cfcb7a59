/*
 * Owns a running game and moves it along tick by tick. The constructor settles the data folder and
 * the local server, then Start builds the engine, fills settings and store, starts the game and
 * runs a first tick; Restart goes through Start again with the same folder and server. Do turns a
 * line of text into a command, whose handler may come back to the other methods to pass time or
 * move named fingers.
 */
#include "tools/playtest/playtest.h"

#include <fmt/core.h>

#include <chrono>
#include <thread>

#include "app/game.h"
#include "engine/input/input.h"
#include "engine/services/http.h"
#include "engine/services/settings.h"
#include "engine/time/time.h"
#include "tools/playtest/commands.h"

namespace brawlora {
namespace {

int TicksIn(double seconds) { return RoundToInt(seconds * Time::kTicksPerSecond); }

/// The server's records lie beside the game's, so that a data folder given again meets the same server.
constexpr const char* kServerFolder = "local-server";

}  // namespace

Playtest::Playtest(PlaytestOptions options) : options_(std::move(options)), dice_(~options_.engine.seed) {
  // Has to come before the server is made, whose folder is derived from this one.
  if (options_.engine.dataFolder.empty()) options_.engine.dataFolder = scratch_.emplace().Path();
  if (!options_.remote.empty() && !options_.server) throw InputError("--remote: only with --server");
  if (options_.serverPlayers > 0 && !options_.server) throw InputError("--server-players: only with --server");
  if (options_.server) {
    server_.emplace(local_server::ServerOptions{.dataFolder = options_.engine.dataFolder / kServerFolder,
                                                .remote = options_.remote,
                                                .samplePlayers = options_.serverPlayers});
  }
  Start(options_.set);
}

void Playtest::Start(const std::vector<std::string>& assignments) {
  engine_.emplace(options_.engine);
  // Over whatever a settings file says: this run's servers are the local ones.
  if (server_) {
    const Json settings = server_->Settings(Settings::Get("applicationIdentifier", kApplicationIdentifier));
    for (const auto& [key, value] : settings.Entries()) Settings::Set(key, value.AsString());
  }
  for (const std::string& assignment : assignments) AssignToStore(assignment);
  if (options_.beforeStart) options_.beforeStart();
  StartGame();
  if (options_.afterStart) options_.afterStart();
  Tick();
}

void Playtest::Restart(double secondsLater) {
  options_.engine.simulatedStart = Clock::Now().AddSeconds(secondsLater);
  ++options_.engine.seed;  // A player who restarts does not meet the same luck again.
  fingers_.clear();
  engine_.reset();
  // No assignments this time: they would overwrite what the game has stored since.
  Start({});
}

Json Playtest::Do(std::string_view line) {
  Arguments arguments(line);
  if (arguments.IsEmpty()) return {};
  const std::string name = arguments.Word();
  const Command* command = FindCommand(name);
  // When a handler throws, its half-filled answer is dropped for a fresh one. Anything other than
  // a CommandFailure passes through to the caller.
  try {
    if (!command) throw CommandFailure(fmt::format("there is no command \"{}\"", name));
    if (!arguments.Fit(command->usage)) throw CommandFailure(fmt::format("usage: {} {}", name, command->usage));
    Json answer = Json::Object({{"ok", true}});
    command->run(*this, arguments, answer);
    return answer;
  } catch (const CommandFailure& failure) {
    return Json::Object({{"ok", false}, {"error", failure.what()}});
  }
}

void Playtest::Tick() {
  using Clock = std::chrono::steady_clock;
  // Taken before the engine's tick, so that its work counts towards the tick's real time; a tick
  // that overruns does not sleep at all.
  const Clock::time_point end =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(Time::kTick));
  const bool inRealTime = drawsLive_ || Http::RequestsInFlight() > 0;
  engine_->Tick();
  if (drawsLive_) liveFrame_ = Screenshot::TakeLive();
  if (inRealTime) std::this_thread::sleep_until(end);
}

void Playtest::DrawLiveFrames(bool on) {
  drawsLive_ = on;
  liveFrame_.reset();
  if (on) liveFrame_ = Screenshot::TakeLive();
}

void Playtest::Wait(double seconds) {
  for (int left = TicksIn(seconds); left > 0; --left) Tick();
}

bool Playtest::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first tick and once more after the last: with time for 2
  // ticks it is asked up to 3 times, with 0 seconds once.
  for (int left = TicksIn(seconds); !condition(); --left) {
    if (left <= 0) return false;
    Tick();
  }
  return true;
}

void Playtest::PutFinger(const std::string& name, Vec2 position) {
  // A finger of this name that is still down ends its old touch first; the new touch gets the next
  // id, so the two are not confused.
  LiftFinger(name);
  fingers_[name] = {++nextFinger_, position};
  Input::ReportTouch({nextFinger_, Touch::Phase::Began, position});
}

void Playtest::MoveFinger(const std::string& name, Vec2 position) {
  // Throws std::out_of_range when that finger is not down.
  Finger& finger = fingers_.at(name);
  finger.position = position;
  Input::ReportTouch({finger.id, Touch::Phase::Moved, position});
}

void Playtest::LiftFinger(const std::string& name) {
  if (const auto lifted = fingers_.extract(name)) {
    Input::ReportTouch({lifted.mapped().id, Touch::Phase::Ended, lifted.mapped().position});
  }
}

}  // namespace brawlora
