// A fixture that plays the whole game with playtest's commands:
//
//   TEST_F(PlayTest, BuyingAHeroCostsItsPrice) {
//     options.set = {"coins=int:5000"};
//     Play(R"(until FormMenu
//             tap FormMenu/_OnClickHero)");
//     EXPECT_EQ(Prefs().GetInt("coins"), 4000);
//   }
#pragma once

#include <gtest/gtest.h>

#include <source_location>
#include <sstream>
#include <string>
#include <string_view>

#include "tools/playtest/playtest.h"

namespace brawlora {

/// Most tests start a fresh player on the menu, over which the login calendar would open by itself and give its first
/// hero. This counts the simulated first day's gift as claimed, unless the options say otherwise.
inline void ClaimCalendarOnFirstDay(PlaytestOptions& options) {
  if (!options.engine.simulatedStart) return;
  for (const std::string& assignment : options.set) {
    if (assignment.starts_with("keyPrevDay=")) return;
  }
  options.set.push_back("keyPrevDay=int:" + std::to_string(options.engine.simulatedStart->DayOfYear()));
}

class PlayTest : public testing::Test {
 protected:
  /// Started, with `options`, when it is first asked for.
  Playtest& Game() {
    if (game_) return *game_;
    if (calendarClaimedOnFirstDay) ClaimCalendarOnFirstDay(options);
    return game_.emplace(options);
  }

  /// Returns the last answer. A line that fails ends the test, which reports the line and its error.
  Json Play(const std::string& script, std::source_location caller = std::source_location::current()) {
    Json last;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
      const Json answer = Game().Do(line);
      if (answer.IsNull()) continue;
      last = answer;
      if (answer["ok"].AsBool()) continue;
      const std::string message = line.substr(line.find_first_not_of(' ')) + ": " + answer["error"].AsString();
      const int at = static_cast<int>(caller.line());
      ADD_FAILURE_AT(caller.file_name(), at) << message;
      // GoogleTest takes this exception as the end of a test whose failure has been reported.
      throw testing::AssertionException(
          {testing::TestPartResult::kFatalFailure, caller.file_name(), at, message.c_str()});
    }
    return last;
  }

  /// Taps `button`, whose purchase brings up the store's sheet, and pays there; the caller waits for what follows.
  void PayAtTheStore(std::string_view button, std::source_location caller = std::source_location::current()) {
    AnswerTheStore(button, "confirm", caller);
  }
  /// Taps `button`, whose purchase brings up the store's sheet, and backs out of it.
  void CancelAtTheStore(std::string_view button, std::source_location caller = std::source_location::current()) {
    AnswerTheStore(button, "cancel", caller);
  }

  /// The error of a command that is meant to fail; empty if it did not.
  std::string ErrorOf(std::string_view line) { return Game().Do(line)["error"].AsString(); }

  PlaytestOptions options;
  /// Off for a test of the calendar's own opening.
  bool calendarClaimedOnFirstDay = true;

 private:
  void AnswerTheStore(std::string_view button, std::string_view answer, std::source_location caller) {
    Play("tap " + std::string(button) + "\nuntil Store/confirm\ntap Store/" + std::string(answer), caller);
  }

  std::optional<Playtest> game_;
};

}  // namespace brawlora
