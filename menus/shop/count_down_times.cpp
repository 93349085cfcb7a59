/*
 * Keeps a list of countdowns going across runs of the game by pairing a live count in seconds with
 * text in the store. Init turns the stored text into the live count, CountDowUpdate lowers it each
 * tick and raises the done event, and ResetTime writes a new end time. Stored spans are now minus
 * the end, so they are negative while time remains and positive once it has run out, the opposite
 * sign to countDownTime. Keys and lengths must be set before Init, which reads the store by key
 * and may start a fresh run.
 */
#include "menus/shop/count_down_times.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/services/store.h"
#include "engine/time/time.h"
#include "engine/ui/label.h"
#include "foundation/player/variable_system.h"

namespace brawlora {
namespace {

constexpr double kSecondsPerDay = 86400;
constexpr double kTicksPerSecond = 1e7;
constexpr const char* kFrozenSuffix = "On";

std::string FrozenKey(const CountDown& entry) { return entry.keyName + kFrozenSuffix; }

std::optional<DateTime> StoredEnd(const CountDown& entry) { return DateTime::Parse(Prefs().GetString(entry.keyName)); }

/// Reads a run of digits at the front of `text`, and drops it.
std::optional<long long> TakeNumber(std::string_view& text) {
  // The test for a digit also keeps out a minus sign, which from_chars would accept.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  long long value = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number too large for long long ends here as unreadable.
  if (error != std::errc() || stop == text.data()) return std::nullopt;
  text.remove_prefix(static_cast<std::size_t>(stop - text.data()));
  return value;
}

bool Take(std::string_view& text, char expected) {
  if (text.empty() || text.front() != expected) return false;
  text.remove_prefix(1);
  return true;
}

}  // namespace

std::string FormatTimeSpan(double seconds) {
  const bool negative = seconds < 0;
  // Rounding to ticks before splitting lets the carry reach every part: 59.99999999 becomes
  // 00:01:00, not 60 seconds.
  const auto ticks = static_cast<long long>(std::llround(std::fabs(seconds) * kTicksPerSecond));
  const long long whole = ticks / static_cast<long long>(kTicksPerSecond);
  const long long fraction = ticks % static_cast<long long>(kTicksPerSecond);
  const long long days = whole / static_cast<long long>(kSecondsPerDay);
  std::string text = negative ? "-" : "";
  if (days > 0) text += fmt::format("{}.", days);
  // 93784.5 seconds is one day and 7384.5 seconds, written "1.02:03:04.5000000".
  text += fmt::format("{:02}:{:02}:{:02}", whole / 3600 % 24, whole / 60 % 60, whole % 60);
  if (fraction > 0) text += fmt::format(".{:07}", fraction);
  return text;
}

std::optional<double> ParseTimeSpan(std::string_view text) {
  const bool negative = Take(text, '-');
  std::optional<long long> first = TakeNumber(text);
  if (!first || *first < 0) return std::nullopt;
  long long days = 0;
  // The first number is days if a dot follows it and hours if not: "1.02:03:04" has one day,
  // "02:03:04" none.
  if (Take(text, '.')) {
    days = *first;
    first = TakeNumber(text);
    if (!first) return std::nullopt;
  }
  const long long hours = *first;
  if (!Take(text, ':')) return std::nullopt;
  const std::optional<long long> minutes = TakeNumber(text);
  if (!minutes || !Take(text, ':')) return std::nullopt;
  const std::optional<long long> seconds = TakeNumber(text);
  if (!seconds || hours < 0 || hours > 23 || *minutes < 0 || *minutes > 59 || *seconds < 0 || *seconds > 59) {
    return std::nullopt;
  }
  double fraction = 0;
  if (Take(text, '.')) {
    // Counted before the digits are taken, to give the scale: "5" over 10 and "5000000" over 10 to
    // the 7th are both 0.5. If something other than digits follows, the check for leftover text
    // below refuses the whole.
    const std::size_t digits = text.size();
    const std::optional<long long> ticks = TakeNumber(text);
    if (!ticks || *ticks < 0 || digits == 0 || digits > 7) return std::nullopt;
    fraction = static_cast<double>(*ticks) / std::pow(10.0, static_cast<double>(digits));
  }
  if (!text.empty()) return std::nullopt;
  const double total = static_cast<double>(days) * kSecondsPerDay + static_cast<double>(hours) * 3600 +
                       static_cast<double>(*minutes) * 60 + static_cast<double>(*seconds) + fraction;
  return negative ? -total : total;
}

std::optional<double> CountDownTimes::StoredSpan(const CountDown& entry) const {
  // The mode picks the source: the end time keeps moving closer while the game is closed, whereas
  // the frozen span stays as last saved.
  if (entry.runOffGame) {
    const std::optional<DateTime> end = StoredEnd(entry);
    if (!end) return std::nullopt;
    return VariableSystem::GetNow() - *end;
  }
  return ParseTimeSpan(Prefs().GetString(FrozenKey(entry)));
}

void CountDownTimes::ShowLabel(const CountDown& entry, bool shown) {
  if (entry.txtCountDownTime) entry.txtCountDownTime->Owner().SetActive(shown);
}

void CountDownTimes::ShowTime(CountDown& entry) {
  // Never below nothing, so that the last tick of a run reads 00:00:00.
  const double left = std::max(0.0, entry.countDownTime);
  // 93784 seconds left gives day 1, 02:03:04, and the label shows "1d 02h"; minutes and seconds
  // appear only on the last day.
  entry.seconds = static_cast<int>(left) % 60;
  entry.minutes = static_cast<int>(left / 60) % 60;
  entry.hours = static_cast<int>(left / 3600) % 24;
  entry.day = static_cast<int>(left / kSecondsPerDay);
  if (!entry.txtCountDownTime) return;
  entry.txtCountDownTime->SetText(entry.day <= 0
                                      ? fmt::format("{:02}:{:02}:{:02}", entry.hours, entry.minutes, entry.seconds)
                                      : fmt::format("{}d {:02}h", entry.day, entry.hours));
}

void CountDownTimes::CountDowUpdate() {
  // Walked by index because a done handler may change the list, which would break iterators.
  for (int id = 0; id < static_cast<int>(countDowns.size()); ++id) {
    CountDown& entry = countDowns[static_cast<std::size_t>(id)];
    if (!entry.isRun) continue;
    // The tick that reaches zero still shows its time; the label is hidden and the event raised on
    // the next one.
    if (entry.countDownTime > 0) {
      entry.countDownTime -= Time::Delta();
      ShowTime(entry);
    } else if (!entry.isDone) {
      Log::Info("DONE CMNR");
      ShowLabel(entry, false);
      entry.isDone = true;
      // A handler may restart this entry, or any other; what it sets stands.
      const Signal<> done = entry.DoneCountDown;
      done.Emit();
    }
    // The entry is looked up anew, because `entry` may dangle once a handler has run.
    if (!IsValid(id)) break;
    CountDown& after = countDowns[static_cast<std::size_t>(id)];
    // The sign is flipped to match the stored form: 90 seconds left is saved as "-00:01:30".
    if (!after.runOffGame) SetTimePauseOrQuitGame(id, -after.countDownTime);
  }
}

bool CountDownTimes::GetDoneWithIndex(int id) const {
  if (!IsValid(id)) return false;
  const std::optional<double> span = StoredSpan(countDowns[static_cast<std::size_t>(id)]);
  // An absent or unreadable span counts as not run out, and so does a span of exactly zero.
  return span && *span > 0;
}

void CountDownTimes::Init(bool runOffGame) {
  for (int id = 0; id < static_cast<int>(countDowns.size()); ++id) {
    CountDown& entry = countDowns[static_cast<std::size_t>(id)];
    // A stored end that cannot be read is no end: the run starts afresh.
    if (!StoredEnd(entry)) ResetTime(id);
    const DateTime end = StoredEnd(entry).value_or(VariableSystem::GetNow());
    entry.runOffGame = runOffGame;
    // The first frozen run has no saved span yet, so it is derived from the end time; later runs
    // use the saved one and ignore the time that passed while closed.
    if (!runOffGame && !ParseTimeSpan(Prefs().GetString(FrozenKey(entry)))) {
      SetTimePauseOrQuitGame(id, VariableSystem::GetNow() - end);
    }
    const double span =
        runOffGame ? VariableSystem::GetNow() - end : ParseTimeSpan(Prefs().GetString(FrozenKey(entry))).value_or(0);
    entry.stepTime = span;
    entry.isRun = true;
    if (span > 0) {
      entry.isDone = true;
      ShowLabel(entry, false);
      // Raised last, so that a restart from the handler is not undone here.
      const Signal<> done = entry.DoneCountDown;
      done.Emit();
    } else {
      // A span of -90.7 starts the count at 90 whole seconds.
      entry.countDownTime = std::trunc(-span);
      entry.isDone = false;
      ShowLabel(entry, true);
    }
  }
}

void CountDownTimes::Test() {
  if (countDowns.empty()) return;
  countDowns[0].isRun = !countDowns[0].isRun;
  Log::Info("DOI=================>{}", countDowns[0].isRun);
}

void CountDownTimes::RunAgain(int id, float value) {
  if (!IsValid(id)) return;
  countDowns[static_cast<std::size_t>(id)].isRun = false;
  // `value` is in the entry's own unit, `type`, and must be in place before the reset, which
  // computes the end from it.
  SetInitTime(id, value);
  // The other entries get a new end as well, from their own lengths, but their isRun stays as it
  // was: a stopped one remains stopped.
  ResetAllTime();
  countDowns[static_cast<std::size_t>(id)].isRun = true;
}

void CountDownTimes::ResetAllTime() {
  for (int id = 0; id < static_cast<int>(countDowns.size()); ++id) ResetTime(id);
}

void CountDownTimes::ResetTime(int id) {
  if (!IsValid(id)) return;
  CountDown& entry = countDowns[static_cast<std::size_t>(id)];
  const double length = VariableSystem::TimeConvertToSeconds(entry.initTime, entry.type);
  // Only the end time is stored here. A frozen entry's span is brought up to date by its next tick
  // while isRun is set.
  Prefs().SetString(entry.keyName, VariableSystem::GetNow().AddSeconds(length).ToString());
  ShowLabel(entry, true);
  entry.isDone = false;
  entry.countDownTime = length;
}

void CountDownTimes::SetInitTime(int id, float value) {
  if (IsValid(id)) countDowns[static_cast<std::size_t>(id)].initTime = value;
}

void CountDownTimes::SetKeyName(int index, std::string_view key) {
  if (!IsValid(index)) return;
  // " gold \n" becomes "gold": first is 1, last is 4, so 4 characters are kept. A key of blanks
  // alone becomes empty, as find_first_not_of then returns npos.
  const std::size_t first = key.find_first_not_of(" \t\r\n");
  const std::size_t last = key.find_last_not_of(" \t\r\n");
  countDowns[static_cast<std::size_t>(index)].keyName =
      first == std::string_view::npos ? std::string() : std::string(key.substr(first, last - first + 1));
}

double CountDownTimes::GetCurrentTotalSeconds(int index) const {
  if (!IsValid(index)) return 0;
  // Truncation is towards zero: 59.9 gives 59, and a small overshoot such as -0.02 counts as zero,
  // not -1.
  return std::trunc(countDowns[static_cast<std::size_t>(index)].countDownTime);
}

void CountDownTimes::SetDone(int index) {
  if (!IsValid(index)) return;
  CountDown& entry = countDowns[static_cast<std::size_t>(index)];
  ShowLabel(entry, true);
  ShowTime(entry);
  // This stops the ticks without setting isDone or raising the event.
  entry.isRun = false;
  // From here until Init sets the mode again, GetDoneWithIndex judges this entry by its frozen
  // span, not by its end time.
  entry.runOffGame = false;
}

void CountDownTimes::SetTimePauseOrQuitGame(int id, double value) {
  if (IsValid(id)) Prefs().SetString(FrozenKey(countDowns[static_cast<std::size_t>(id)]), FormatTimeSpan(value));
}

}  // namespace brawlora
