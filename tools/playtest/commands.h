// The commands of `Playtest`, as a table. Each source file contributes the rows of one subject; a new file adds its
// function here and in `FindCommand`.
#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/inspection.h"
#include "tools/playtest/playtest.h"

namespace brawlora {

/// Thrown by a command to answer with an error.
struct CommandFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The words of a line, without its comment, taken from the left.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool IsEmpty() const { return words_.empty(); }
  /// Whether their number suits a usage such as "NAME [SECONDS]" or "TEXT...".
  bool Fit(std::string_view usage) const;
  std::string Word();
  double Number();
  /// A number that is not negative.
  double Amount();
  double AmountOr(double fallback) { return IsEmpty() ? fallback : Amount(); }
  /// All that are left, with single blanks between them.
  std::string Rest();

 private:
  std::deque<std::string> words_;
};

struct Command {
  std::string_view name;
  std::string_view usage;
  /// Adds what it has to tell to `answer`.
  void (*run)(Playtest& game, Arguments& arguments, Json& answer);
};
using Commands = std::vector<Command>;

/// Null when there is none of that name.
const Command* FindCommand(std::string_view name);

Commands TimeCommands();
Commands InputCommands();
Commands ScreenCommands();
Commands StoreCommands();
Commands BattleCommands();

/// By its full name, or by the part after the screen's: "melee".
std::optional<Inspection::ControlInfo> FindControl(std::string_view name);
/// A finger could land on it, at least after scrolling.
bool IsInReach(const Inspection::ControlInfo& control);
/// Where a finger lands on the control of that name, once it has been scrolled into view. Throws `CommandFailure` when
/// it cannot be reached.
Vec2 PointOn(const std::string& name);
/// A quick swipe of `by` pixels from `from`, and then the time that a list takes to glide to rest. `frame` is called
/// for every tick, and must run it.
void Fling(Playtest& game, Vec2 from, Vec2 by, const std::function<void()>& frame);
/// Holds the joystick at these axes, from the next tick on; zero lets go. False when no joystick can be reached.
bool HoldStick(Playtest& game, Vec2 axes);
/// Writes "KEY=KIND:VALUE" to the game's store. Throws `InputError` when it is malformed.
void AssignToStore(std::string_view assignment);

}  // namespace brawlora
