/*
 * Keeps a moment as one signed count of milliseconds since 1970 and works out the calendar fields
 * from it on demand. The date parts go through `DaysOf` and the time parts through
 * `SinceMidnight`, while `Of` goes the other way. `Parse` uses both directions, as it builds a
 * time and compares its text with the input.
 */
#include "engine/time/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

chrono::sys_days DaysOf(DateTime time) {
  // Rounds down, not towards zero: 1 ms before 1970 belongs to day -1, 1969-12-31.
  return chrono::floor<chrono::days>(chrono::sys_time<chrono::milliseconds>(chrono::milliseconds(time.Milliseconds())));
}

// Stays non-negative before 1970 too: for -1 ms it is 86399999, so `Hour` gives 23.
std::int64_t SinceMidnight(DateTime time) { return time.Milliseconds() - time.Date().Milliseconds(); }

}  // namespace

DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
  // Months out of range carry into the year: month 13 of 2026 is January 2027.
  const chrono::sys_days first = (chrono::year(year) / chrono::January + chrono::months(month - 1)) / 1;
  // Days and smaller parts simply add up, so 30 February 2027 becomes 2 March.
  return DateTime((first.time_since_epoch().count() + day - 1) * kDay + hour * kHour + minute * kMinute +
                  second * kSecond);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const auto number = [text](std::size_t start, std::size_t digits) {
    int value = 0;
    // Characters are not checked here: a ':' counts as 10, and a part past the end of the text
    // reads as 0. The comparison below settles what is accepted.
    for (std::size_t i = start; i < std::min(start + digits, text.size()); ++i) value = value * 10 + (text[i] & 0xF);
    return value;
  };
  const DateTime whole = Of(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2));
  // A fraction needs three digits: ".25" is read as 25 ms, written back as ".025" and refused. So
  // is ".000", which `ToString` leaves out.
  const DateTime time(whole.milliseconds_ + number(20, 3));
  // Writing it out again refuses stray characters and dates such as the 30th of February alike.
  if (time.ToString() != text) return std::nullopt;
  return time;
}

std::string DateTime::ToString() const {
  std::string text =
      fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
  if (const std::int64_t rest = SinceMidnight(*this) % kSecond) text += fmt::format(".{:03}", rest);
  return text;
}

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(DaysOf(*this)).year()); }

int DateTime::Month() const { return static_cast<int>(unsigned{chrono::year_month_day(DaysOf(*this)).month()}); }

int DateTime::Day() const { return static_cast<int>(unsigned{chrono::year_month_day(DaysOf(*this)).day()}); }

int DateTime::DayOfYear() const { return static_cast<int>((DaysOf(*this) - DaysOf(Of(Year(), 1, 1))).count()) + 1; }

int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(DaysOf(*this)).c_encoding()); }

int DateTime::Hour() const { return static_cast<int>(SinceMidnight(*this) / kHour); }

int DateTime::Minute() const { return static_cast<int>(SinceMidnight(*this) % kHour / kMinute); }

int DateTime::Second() const { return static_cast<int>(SinceMidnight(*this) % kMinute / kSecond); }

DateTime DateTime::Date() const { return DateTime(DaysOf(*this).time_since_epoch().count() * kDay); }

DateTime DateTime::AddSeconds(double seconds) const {
  // NaN would pass through the clamp, and `llround` has no defined result for it.
  if (std::isnan(seconds)) return *this;
  // Spans come from servers and stored values too, so the sum stays within the years that can be written.
  static const double earliest = static_cast<double>(Of(1, 1, 1).milliseconds_);
  static const double latest = static_cast<double>(Of(9999, 12, 31, 23, 59, 59).milliseconds_);
  return DateTime(std::llround(std::clamp(static_cast<double>(milliseconds_) + seconds * kSecond, earliest, latest)));
}

DateTime DateTime::AddDays(double days) const { return AddSeconds(days * (kDay / kSecond)); }

double DateTime::operator-(DateTime other) const {
  return (static_cast<double>(milliseconds_) - static_cast<double>(other.milliseconds_)) / kSecond;
}

}  // namespace engine
