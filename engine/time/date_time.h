// Calendar time as a clock on the wall shows it, with no zone, and the two clocks that tell it.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DateTime {
 public:
  /// 1970-01-01T00:00:00.
  constexpr DateTime() = default;
  static constexpr DateTime FromMilliseconds(std::int64_t since1970) { return DateTime(since1970); }
  static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  /// Reads what `ToString` writes, and nothing else.
  static std::optional<DateTime> Parse(std::string_view text);
  /// "2027-01-04T12:00:00", followed by ".250" when there are milliseconds. The same in every language.
  std::string ToString() const;

  constexpr std::int64_t Milliseconds() const { return milliseconds_; }
  int Year() const;
  int Month() const;
  int Day() const;
  /// 1 to 366.
  int DayOfYear() const;
  /// Sunday is 0.
  int DayOfWeek() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  /// The midnight with which this day began.
  DateTime Date() const;

  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(double days) const;
  /// The difference in seconds.
  double operator-(DateTime other) const;
  auto operator<=>(const DateTime&) const = default;

 private:
  constexpr explicit DateTime(std::int64_t milliseconds) : milliseconds_(milliseconds) {}
  std::int64_t milliseconds_ = 0;
};

namespace Clock {

/// The device's local time, which its owner can change.
DateTime Now();
/// A time that changes of the device's clock do not move, across restarts too.
DateTime SteadyNow();

/// Simulated runs only: time passes without ticks, as it does in the background.
void Skip(double seconds);
/// Simulated runs only: the owner moves the device's clock. `SteadyNow` does not follow.
void MoveDeviceClock(double seconds);

/// For `SaveFile`: notes the time in the engine's records, from which the next run's steady clock goes on.
void Record();

}  // namespace Clock

}  // namespace engine
