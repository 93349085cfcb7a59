/*
 * Times the game's start by spawning this same program with the hidden first-frame options and
 * waiting for it to end. `MeasureStart` prepares the folders and settings files, `TimeOneStart`
 * runs and times one child, and in that child `ShowFirstFrameAndExit` opens the game and leaves
 * once a frame is shown. The timed starts share one data folder, so the new player's start has to
 * come first.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <vector>

#include "app/game.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/services/settings.h"
#include "tools/bench/figures.h"
#include "tools/local_server/local_server.h"
#include "tools/playtest/scratch_folder.h"

namespace brawlora {
namespace {

constexpr int kLaterStarts = 5;
/// Where nothing listens: every request is refused at once.
constexpr const char* kDeadServer = "http://127.0.0.1:1";

double TimeOneStart(std::string dataFolder, std::string settingsFile = {}) {
  std::string program = "/proc/self/exe";
  std::string option(kFirstFrameOption);
  std::string settingsOption(kFirstFrameSettingsOption);
  // The array points into the strings above, which must outlive the spawn, and it ends with the
  // null that `posix_spawn` needs.
  std::vector<char*> arguments{program.data(), option.data(), dataFolder.data()};
  if (!settingsFile.empty()) arguments.insert(arguments.end(), {settingsOption.data(), settingsFile.data()});
  arguments.push_back(nullptr);
  const Stopwatch watch;
  pid_t child = 0;
  int status = 0;
  // The clock runs until the child has ended. A child that exits with an error or dies by a signal
  // leaves a nonzero status and throws, so it gives no time.
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0 ||
      waitpid(child, &status, 0) != child || status != 0) {
    throw InputError("the game did not reach its first frame");
  }
  return watch.Milliseconds();
}

std::string WriteSettings(const ScratchFolder& folder, const Json& settings) {
  const std::string file = (folder.Path() / "settings.json").string();
  // The temporary stream closes at the end of this statement, so the file is written out before a
  // child reads it.
  std::ofstream(file) << settings.Dump();
  return file;
}

}  // namespace

void ShowFirstFrameAndExit(const std::string& dataFolder, const std::string& settingsFile) {
  // With no display, SDL's dummy driver is used; the final 0 keeps a driver that the environment
  // already names.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
  Engine run({.dataFolder = dataFolder, .simulatedStart = std::nullopt});
  if (!settingsFile.empty()) Settings::Load(settingsFile);
  Window window(run, {std::string(kGameTitle), Picture("window_icon")});
  StartGame();
  while (window.FramesShown() == 0) window.Step();
  _exit(EXIT_SUCCESS);  // Shutting down is no part of the figure.
}

Figures MeasureStart() {
  const ScratchFolder data;
  const double first = TimeOneStart(data.Path());

  // The servers answer, or none does: neither may hold up the first frame. The three kinds of start take turns, so
  // that whatever warms up over the runs favours none of them.
  const ScratchFolder serverData;
  // This has to live through the loop below, since the children of the second kind are pointed at
  // it.
  const local_server::LocalServer server({.dataFolder = serverData.Path()});
  const Json served = server.Settings(kApplicationIdentifier);
  Json refused = Json::Object();
  for (const auto& [key, value] : served.Entries()) {
    // Only the addresses change: `access_key` and `environment` stay as served.
    refused.Set(key, key.ends_with("_url") || key.starts_with("event_logger.") ? Json(kDeadServer) : value);
  }
  const ScratchFolder refusedData;
  const std::array<std::string, 3> settings{"", WriteSettings(serverData, served), WriteSettings(refusedData, refused)};
  std::array<std::vector<double>, 3> times;
  for (int start = 0; start < kLaterStarts; ++start) {
    for (std::size_t kind = 0; kind < settings.size(); ++kind)
      times[kind].push_back(TimeOneStart(data.Path(), settings[kind]));
  }
  return {{"start_to_first_frame_new_player", first, "ms"},
          {"start_to_first_frame", Percentile(times[0], 0.5), "ms"},
          {"start_to_first_frame_with_server", Percentile(times[1], 0.5), "ms"},
          {"start_to_first_frame_server_down", Percentile(times[2], 0.5), "ms"}};
}

}  // namespace brawlora
