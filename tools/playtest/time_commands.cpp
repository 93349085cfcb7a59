/*
 * Each command reads its own arguments and then moves the game or a clock on: by waiting, by
 * polling for a name, by restarting, by skipping time or by shifting the device clock.
 * `TimeCommands` returns them as a table of name, usage and function, so a new function also needs
 * its row there.
 */
#include <fmt/format.h>

#include "tools/playtest/commands.h"

namespace brawlora {
namespace {

constexpr double kUsualPatience = 30;

void Wait(Playtest& game, Arguments& arguments, Json&) { game.Wait(arguments.Amount()); }

void Until(Playtest& game, Arguments& arguments, Json&) {
  const std::string name = arguments.Word();
  const double patience = arguments.AmountOr(kUsualPatience);
  // Both lookups run afresh at each poll, since the name may appear while waiting. A control that
  // is there but out of reach doesn't end the wait.
  const auto arrived = [&] {
    if (std::ranges::count(Inspection::OpenScreens(), name) > 0) return true;
    const auto control = FindControl(name);
    return control && IsInReach(*control);
  };
  if (game.WaitUntil(arrived, patience)) return;
  const auto control = FindControl(name);
  throw CommandFailure(fmt::format("after {} s {} is {}; open: {}", patience, name,
                                   control ? Inspection::Describe(control->reach) : "not there",
                                   fmt::join(Inspection::OpenScreens(), ", ")));
}

void Background(Playtest& game, Arguments& arguments, Json&) {
  const double seconds = arguments.Amount();
  Engine::Current().SetInBackground(true);
  // The skip falls between the two calls, so that the time passes while the engine counts as in
  // the background.
  Clock::Skip(seconds);
  Engine::Current().SetInBackground(false);
  game.Tick();
}

void Restart(Playtest& game, Arguments& arguments, Json&) { game.Restart(arguments.AmountOr(0)); }

void MoveClock(Playtest&, Arguments& arguments, Json& answer) {
  Clock::MoveDeviceClock(arguments.Number());
  answer.Set("now", Clock::Now().ToString());
}

}  // namespace

Commands TimeCommands() {
  return {
      {"wait", "SECONDS", Wait},         {"until", "NAME [SECONDS]", Until}, {"background", "SECONDS", Background},
      {"restart", "[SECONDS]", Restart}, {"clock", "SECONDS", MoveClock},
  };
}

}  // namespace brawlora
