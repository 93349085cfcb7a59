// Countdowns that outlive the game, such as an offer pack's "ends in". Each entry shows what is left in a label, runs
// down every tick, hides the label and raises its done event once when it reaches zero, and can be restarted.
//
// An entry either runs on while the game is closed, when its stored end time is the truth, or freezes while the game
// is closed, when the remainder that it saves every tick is the truth. The layout fills `countDowns` and binds each
// done event; a pack view then calls `SetKeyName(0, key)`, `SetInitTime(0, seconds)` and `Init(true)`, and later
// `RunAgain(0, seconds)`.
//
// Stored under the entry's key: its end time as `DateTime` text; under the key followed by "On": now minus the end
// time as a signed span, "-1.02:03:04" (days, then hours, minutes and seconds), negative while time remains. Both
// forms are the same in every language, and a text that cannot be read counts as none.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "foundation/data/enums.h"
#include "foundation/prelude.h"

namespace engine {
class Label;
}

namespace brawlora {

/// A signed span of seconds as "[-][d.]hh:mm:ss[.fffffff]".
std::string FormatTimeSpan(double seconds);
/// Reads what `FormatTimeSpan` writes, with or without days and the fraction.
std::optional<double> ParseTimeSpan(std::string_view text);

struct CountDown {
  /// Where the end time is stored; the frozen remainder lives under this followed by "On".
  std::string keyName;
  /// The unit of `initTime`.
  TimeType type = TimeType::Seconds;
  bool runOffGame = true;
  float initTime = 0;
  /// May be absent.
  Ref<Label> txtCountDownTime;
  /// Ticks pass the entry by while this is false.
  bool isRun = false;
  /// Set when time has run out; the done event is raised once a run.
  bool isDone = false;
  /// Seconds left.
  double countDownTime = 0;
  /// The parts last shown.
  int day = 0, hours = 0, minutes = 0, seconds = 0;
  /// Now minus the end time, in seconds, as `Init` found it.
  double stepTime = 0;
  Signal<> DoneCountDown;
};

class CountDownTimes : public Component {
 public:
  std::vector<CountDown> countDowns;

  /// The step of each tick.
  virtual void CountDowUpdate();
  /// Whether entry `id` has run out, by the store alone.
  virtual bool GetDoneWithIndex(int id) const;
  /// Starts every entry: a missing or unreadable end time begins a fresh run, and a run that ended while the game was
  /// closed is done at once.
  virtual void Init(bool runOffGame);
  /// A diagnostic: pauses or resumes entry 0. (Not in capitals, which the test framework's macro holds.)
  virtual void Test();
  /// Restarts every entry, with entry `id` given `value` as its length.
  virtual void RunAgain(int id, float value);
  virtual void ResetAllTime();
  /// A fresh run of entry `id`, from now.
  virtual void ResetTime(int id);
  virtual void SetInitTime(int id, float value);
  /// The key without surrounding blanks.
  virtual void SetKeyName(int index, std::string_view key);
  /// The whole seconds left.
  virtual double GetCurrentTotalSeconds(int index) const;
  /// Stops entry `index` where it is, showing what was left.
  virtual void SetDone(int index);

  void SetTimePauseOrQuitGame(int id, double value);

 protected:
  void Update() override { CountDowUpdate(); }

 private:
  bool IsValid(int id) const { return id >= 0 && id < static_cast<int>(countDowns.size()); }
  /// Now minus the entry's end time, or its saved remainder negated, in seconds; nothing when the store cannot say.
  std::optional<double> StoredSpan(const CountDown& entry) const;
  static void ShowLabel(const CountDown& entry, bool shown);
  static void ShowTime(CountDown& entry);
};

}  // namespace brawlora
