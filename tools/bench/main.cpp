/*
 * Runs the measurements named on the command line, or the whole table when none is named, and
 * prints their figures. Two hidden options turn the same program into the child that the start
 * measurement spawns: it shows one frame and exits before the loop is reached. A missed target is
 * only printed; the exit status is still a success.
 */
#include "app/command_line.h"
#include "engine/core/log.h"
#include "tools/bench/figures.h"

namespace brawlora {
namespace {

int Main(int argc, char** argv) {
  std::vector<std::string> names;
  for (const Measurement& measurement : Measurements()) names.emplace_back(measurement.name);
  std::vector<std::string> chosen;
  std::string firstFrameData;
  std::string firstFrameSettings;

  CLI::App options(
      "Prints the game's performance figures, one \"name value unit\" a line, with the target where there is one.",
      "bench");
  options.add_option("measurements", chosen, "Take only these")->check(CLI::IsMember(names));
  options.add_option(std::string(kFirstFrameOption), firstFrameData)->group("");
  options.add_option(std::string(kFirstFrameSettingsOption), firstFrameSettings)->group("");

  return RunProgram(options, argc, argv, [&] {
    Log::SetThreshold(Log::Level::Error);
    if (!firstFrameData.empty()) ShowFirstFrameAndExit(firstFrameData, firstFrameSettings);
    for (const Measurement& measurement : Measurements()) {
      if (!chosen.empty() && std::ranges::count(chosen, measurement.name) == 0) continue;
      for (const Figure& figure : measurement.take()) {
        fmt::print("{} {:.2f} {}", figure.name, figure.value, figure.unit);
        if (const Target* target = TargetOf(figure.name)) {
          // A figure of 120 ms against a limit of at most 100 ends in "(target at most 100 ms,
          // missed)".
          fmt::print(" (target {} {} {}{})", target->atLeast ? "at least" : "at most", target->limit, figure.unit,
                     target->IsMet(figure.value) ? "" : ", missed");
        }
        fmt::print("\n");
      }
      // Piped output is buffered, so flushing here lets finished figures through even if a later
      // measurement fails.
      std::fflush(stdout);
    }
    return EXIT_SUCCESS;
  });
}

}  // namespace
}  // namespace brawlora

// What `RunProgram` does not catch is a fault in the program's own code, which is meant to end it loudly.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) { return brawlora::Main(argc, argv); }
