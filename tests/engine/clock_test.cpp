/*
 * Checks calendar arithmetic and the steady clock, which is carried from one run to the next
 * through the data folder. Successive engines share that folder, and a run has to end before the
 * next opens it.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/services/save_database.h"
#include "engine/time/date_time.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

TEST(DateTimeTest, KnowsTheCalendar) {
  const DateTime leapDay = DateTime::Of(2028, 2, 28, 23, 59, 59).AddSeconds(1.25);
  EXPECT_EQ(leapDay.ToString(), "2028-02-29T00:00:00.250");
  EXPECT_EQ(leapDay.DayOfWeek(), 2);
  // 29 February is day 60, and 60 + 306 = 366.
  EXPECT_EQ(leapDay.AddDays(306).DayOfYear(), 366);
  EXPECT_EQ(leapDay - leapDay.Date(), 0.25);
  EXPECT_EQ(DateTime().AddSeconds(-1).ToString(), "1969-12-31T23:59:59");
  EXPECT_EQ(leapDay.AddDays(1e300).Year(), 9999);
  EXPECT_EQ(DateTime::Parse(leapDay.ToString()), leapDay);
  for (const char* bad : {"", "2027-02-30T00:00:00", "2027-01-04 12:00:00", "2027-01-04T12:00:00Z", "yyyy-mm-dd"}) {
    EXPECT_EQ(DateTime::Parse(bad), std::nullopt) << bad;
  }
}

TEST(ClockTest, TheSteadyClockIgnoresTheDevicesAndNeverGoesBack) {
  const TempFolder folder;
  const DateTime start = DateTime::Of(2027, 3, 1);
  {
    Engine run({.dataFolder = folder.Path(), .simulatedStart = start});
    run.RunFor(2);
    Clock::Skip(8);
    Clock::MoveDeviceClock(1000);
    // The device clock counts 2 + 8 + 1000; the steady one leaves out the 1000 by which the device
    // was moved.
    EXPECT_EQ(Clock::Now() - start, 1010);
    EXPECT_EQ(Clock::SteadyNow() - start, 10);
  }
  {
    const Engine later({.dataFolder = folder.Path(), .simulatedStart = start.AddSeconds(1070)});
    // The last run ended with the device at 1010, so 60 s have passed since and 10 becomes 70.
    // Turning the device back below adds nothing.
    EXPECT_EQ(Clock::SteadyNow() - start, 70);
  }
  const Engine turnedBack({.dataFolder = folder.Path(), .simulatedStart = start.AddDays(-5)});
  EXPECT_EQ(Clock::SteadyNow() - start, 70);
}

TEST(ClockTest, MovingTheRealClockBetweenTwoRunsGainsNothing) {
  const TempFolder folder;
  const EngineOptions options{.dataFolder = folder.Path(), .simulatedStart = std::nullopt};
  // The temporary engine lives until the end of this statement, so the clock is read while it
  // still runs.
  const DateTime before = (Engine(options), Clock::SteadyNow());
  // To the next run, an older record looks like a clock that has been put forward.
  const auto save = folder.Path() / "save.db";
  auto entries = SaveDatabase::Read(save);
  const auto device = std::ranges::find(entries, "clock.device", &SaveDatabase::Entry::key);
  ASSERT_NE(device, entries.end());
  std::get<double>(*device->value) -= 86400;
  SaveDatabase::Open(save).Write(entries);

  const Engine run(options);
  EXPECT_GE(Clock::SteadyNow(), before);
  EXPECT_LT(Clock::SteadyNow() - before, 60);
}

}  // namespace
}  // namespace engine
