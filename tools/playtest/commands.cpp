/*
 * Finds a command by name across the tables of all subjects, and splits a line into the words that
 * a command takes. Words are consumed from the left, so a command has to read its arguments in
 * order.
 */
#include "tools/playtest/commands.h"

#include <fmt/core.h>

#include <sstream>

namespace brawlora {

const Command* FindCommand(std::string_view name) {
  static const std::vector<Commands> subjects{
      TimeCommands(), InputCommands(), ScreenCommands(), StoreCommands(), BattleCommands(),
  };
  for (const Commands& commands : subjects) {
    const auto found = std::ranges::find(commands, name, &Command::name);
    // The tables are static and stay unchanged, so the pointer remains valid after the return.
    if (found != commands.end()) return &*found;
  }
  return nullptr;
}

Arguments::Arguments(std::string_view line) {
  std::istringstream stream{std::string(line)};
  for (std::string word; stream >> word && !word.starts_with('#');) words_.push_back(word);
}

bool Arguments::Fit(std::string_view usage) const {
  // "NAME [SECONDS]" has two words and one bracket, so one or two words fit. A closing "..." lifts
  // the upper limit.
  const auto most = std::ssize(Arguments(usage).words_);
  const auto fewest = most - std::ranges::count(usage, '[');
  return std::ssize(words_) >= fewest && (std::ssize(words_) <= most || usage.ends_with("..."));
}

std::string Arguments::Word() {
  if (IsEmpty()) throw CommandFailure("an argument is missing");
  std::string word = std::move(words_.front());
  words_.pop_front();
  return word;
}

double Arguments::Number() {
  const std::string word = Word();
  char* end = nullptr;
  const double number = std::strtod(word.c_str(), &end);
  // For "12x" the end stops at the x. The second test refuses "inf" and "nan", which strtod
  // accepts.
  if (*end != '\0' || !std::isfinite(number)) throw CommandFailure(fmt::format("\"{}\" is not a number", word));
  return number;
}

double Arguments::Amount() {
  const double number = Number();
  if (number < 0) throw CommandFailure(fmt::format("{} is negative", number));
  return number;
}

std::string Arguments::Rest() {
  std::string text = Word();
  while (!IsEmpty()) text += " " + Word();
  return text;
}

}  // namespace brawlora
