/*
 * Runs the game from the command line, feeding it one command a line and printing the answers as
 * JSON. Main ties the options to variables and hands RunProgram the function that reads them,
 * builds the Playtest and lets Play go through a script or standard input.
 */
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "engine/platform/window.h"
#include "tools/playtest/playtest.h"

namespace brawlora {
namespace {

/// Answers every line. A script, which has a name, ends at its first failure.
int Play(Playtest& game, std::istream& lines, const std::string& scriptName) {
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    // Blank lines are counted too, so the number in a failure message matches the script.
    ++number;
    const Json answer = game.Do(line);
    if (answer.IsNull()) continue;
    std::cout << answer.Dump() << '\n' << std::flush;
    // Lines from standard input come without a script name; there a failure shows only in the
    // answer, and the next line is still read.
    if (!scriptName.empty() && !answer["ok"].AsBool()) {
      fmt::print(stderr, "{}:{}: {}\n", scriptName, number, line);
      return EXIT_FAILURE;
    }
  }
  return EXIT_SUCCESS;
}

int Main(int argc, char** argv) {
  PlaytestOptions setup;
  EngineOptions& run = setup.engine;
  std::string data;
  std::string settings;
  std::string size = "1280x720";
  std::string now = run.simulatedStart->ToString();
  std::string script;

  CLI::App options("Plays the game without a window, a command a line. See tools/playtest/README.md.", "playtest");
  options.add_option("--data", data, "The data folder; without it, a fresh one")->type_name("DIR");
  options.add_option("--seed", run.seed, "The same seed and script give the same game")->capture_default_str();
  options.add_option("--size", size, "The screen's size in pixels")->type_name("WxH")->capture_default_str();
  options.add_option("--now", now, "The local time at the start")->type_name("TIME")->capture_default_str();
  // Without allow_extra_args(false) a vector option would also take the words after its value, the
  // script's name included. So the option is repeated for each assignment.
  options.add_option("--set", setup.set, "Writes the game's store before the start")
      ->type_name("KEY=KIND:VALUE")
      ->allow_extra_args(false);
  options.add_option("--settings", settings, "Server addresses and keys, as JSON")->type_name("FILE");
  options.add_flag("--server", setup.server, "Runs the local server for this run and points the game at it");
  options.add_option("--remote", setup.remote, "With --server: a value of the configuration that it serves")
      ->type_name("KEY=VALUE")
      ->allow_extra_args(false);
  options.add_option("--server-players", setup.serverPlayers, "With --server: made-up players on its boards")
      ->type_name("N")
      ->check(CLI::Range(0, 10000));
  options.add_option("script", script, "The commands; without it, standard input")->check(CLI::ExistingFile);

  return RunProgram(options, argc, argv, [&] {
    // The variables hold what the user typed only once the command line is parsed, so they are
    // carried over in here and not above.
    run.dataFolder = data;
    run.settingsFile = settings;
    run.screenSize = ParseScreenSize(size);
    run.simulatedStart = DateTime::Parse(now);
    if (!run.simulatedStart) throw InputError(fmt::format("--now {}: write a time as 2027-01-04T12:00:00", now));
    std::ifstream file(script);
    // With no script the stream was opened on an empty name and has failed, which is no error, as
    // std::cin is read instead.
    if (!script.empty() && !file) throw InputError(script + ": this script cannot be read");
    Playtest game(setup);
    return Play(game, script.empty() ? std::cin : file, script);
  });
}

}  // namespace
}  // namespace brawlora

// What `RunProgram` does not catch is a fault in the program's own code, which is meant to end it loudly.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) { return brawlora::Main(argc, argv); }
