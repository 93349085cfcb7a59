#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

#include "app/game.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "tools/bench/figures.h"
#include "tools/playtest/scratch_folder.h"

namespace brawlora {
namespace {

constexpr int kLaterStarts = 5;

double TimeOneStart(std::string dataFolder) {
  std::string program = "/proc/self/exe";
  std::string option(kFirstFrameOption);
  const std::array<char*, 4> arguments{program.data(), option.data(), dataFolder.data(), nullptr};
  const Stopwatch watch;
  pid_t child = 0;
  int status = 0;
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0 ||
      waitpid(child, &status, 0) != child || status != 0) {
    throw InputError("the game did not reach its first frame");
  }
  return watch.Milliseconds();
}

}  // namespace

void ShowFirstFrameAndExit(const std::string& dataFolder) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
  Engine run({.dataFolder = dataFolder, .simulatedStart = std::nullopt});
  Window window(run, {std::string(kGameTitle), Picture("window_icon")});
  StartGame();
  while (window.FramesShown() == 0) window.Step();
  _exit(EXIT_SUCCESS);  // Shutting down is no part of the figure.
}

Figures MeasureStart() {
  const ScratchFolder data;
  const double first = TimeOneStart(data.Path());
  std::vector<double> later(kLaterStarts);
  for (double& time : later) time = TimeOneStart(data.Path());
  return {{"start_to_first_frame_new_player", first, "ms"}, {"start_to_first_frame", Percentile(later, 0.5), "ms"}};
}

}  // namespace brawlora
