/*
 * Tests countdowns that outlive the game's run, by building the component, destroying it, moving
 * the clock and building it again under the same stored key. Two stored values are involved: the
 * end time under the key itself, and, under the key with "On" added, the remainder of a run that
 * freezes while the game is closed. The last test covers the text form of such a remainder.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/services/store.h"
#include "engine/time/date_time.h"
#include "engine/time/time.h"
#include "engine/ui/label.h"
#include "menus/shop/count_down_times.h"

namespace brawlora {
namespace {

class Countdowns : public testing::Test {
 protected:
  /// A component as a pack view sets it up, with one entry whose label is watched; a new one stands for a new launch.
  CountDownTimes& Launch(float length, TimeType type = TimeType::Seconds, bool runOffGame = true,
                         std::string key = "keyPackEnds") {
    GameObject& object = GameObject::Create("Pack");
    label = &object.Add<Label>("", TextStyle{});
    CountDownTimes& timers = object.Add<CountDownTimes>();
    CountDown entry;
    entry.type = type;
    entry.txtCountDownTime = label;
    timers.countDowns.push_back(entry);
    // Connected before Init, because Init itself raises the event for a run that ended while the
    // game was closed.
    timers.countDowns[0].DoneCountDown.Connect(timers, [this] { ++done; });
    // The key is passed with blanks around it, yet the tests read and write the bare key, so the
    // component has to trim it.
    timers.SetKeyName(0, "  " + key + " ");
    timers.SetInitTime(0, length);
    timers.Init(runOffGame);
    return timers;
  }

  void Close(CountDownTimes& timers) {
    timers.Owner().Destroy();
    run.Tick();
  }

  void Ticks(int count) {
    for (int i = 0; i < count; ++i) run.Tick();
  }

  bool Shown() const { return label->Owner().IsActiveSelf(); }

  Engine run;
  Label* label = nullptr;
  int done = 0;
};

TEST_F(Countdowns, ARunGoesOnWhileTheGameIsClosed) {
  Close(Launch(30, TimeType::Minutes));
  Clock::Skip(600);
  // 30 minutes are 1800 seconds, and the 600 skipped leave 1200.
  CountDownTimes& timers = Launch(30, TimeType::Minutes);
  // Closing took a tick of its own.
  EXPECT_NEAR(timers.countDowns[0].countDownTime, 1200, 1);
  EXPECT_EQ(timers.GetCurrentTotalSeconds(0), timers.countDowns[0].countDownTime);
  EXPECT_TRUE(Shown());
  run.Tick();
  // Just under 1200 seconds reads 00:19:59 or a little less, so the last digit is left open.
  EXPECT_EQ(label->Text().substr(0, 7), "00:19:5");
}

TEST_F(Countdowns, AFrozenRunKeepsItsRemainderWhateverTimePasses) {
  CountDownTimes& first = Launch(100, TimeType::Seconds, false);
  Ticks(Time::kTicksPerSecond);
  const double left = first.countDowns[0].countDownTime;
  EXPECT_NEAR(left, 99, 0.05);
  Close(first);
  Clock::Skip(5000);
  const CountDownTimes& again = Launch(100, TimeType::Seconds, false);
  // The remainder comes back in whole seconds: 98.99 left, say, returns as 98, and the 5000
  // seconds skipped take nothing off.
  EXPECT_EQ(again.countDowns[0].countDownTime, std::trunc(left));
  EXPECT_EQ(done, 0);
}

TEST_F(Countdowns, TheTextShowsDaysAndHoursFromADayOn) {
  CountDownTimes& timers = Launch(3, TimeType::hours);
  struct Case {
    double left;
    const char* shown;
  };
  for (const Case& c : {Case{2 * 86400 + 5 * 3600 + 30, "2d 05h"}, Case{86399 + 1.0 / 120, "23:59:59"},
                        Case{3909 + 1.0 / 120, "01:05:09"}}) {
    // The tick takes its own length off before the text is written, so that length is added here
    // first. The 1/120 in two of the cases keeps a rounding error from showing one second less, as
    // 3909 seconds are exactly 01:05:09.
    timers.countDowns[0].countDownTime = c.left + Time::kTick;
    run.Tick();
    EXPECT_EQ(label->Text(), std::string(c.shown)) << c.left;
  }
}

TEST_F(Countdowns, TheEndRaisesTheEventOnceAndHidesTheText) {
  CountDownTimes& timers = Launch(1);
  Ticks(5 * Time::kTicksPerSecond);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(label->Text(), "00:00:00");
  EXPECT_TRUE(timers.GetDoneWithIndex(0));

  // A run that ended while the game was closed is done before the first tick.
  Close(timers);
  done = 0;
  Clock::Skip(10);
  Launch(1);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(Shown());
}

TEST_F(Countdowns, ARestartFromTheDoneEventHolds) {
  Close(Launch(1));
  Clock::Skip(10);
  GameObject& object = GameObject::Create("Pack");
  CountDownTimes& timers = object.Add<CountDownTimes>();
  CountDown entry;
  entry.keyName = "keyPackEnds";
  entry.initTime = 1;
  // The handler is connected to the element inside the vector, so the vector has to be filled
  // first.
  timers.countDowns = {entry, entry};
  timers.countDowns[1].keyName = "keyOtherEnds";
  timers.countDowns[0].DoneCountDown.Connect(timers, [&timers] { timers.RunAgain(0, 60); });
  timers.Init(true);
  // The loop's pack starts its next hour at once; a restart restarts every entry of the component.
  EXPECT_FALSE(timers.countDowns[0].isDone);
  EXPECT_TRUE(timers.countDowns[0].isRun);
  EXPECT_EQ(timers.countDowns[0].countDownTime, 60);
  EXPECT_EQ(timers.countDowns[1].countDownTime, 1);
  Ticks(2);
  EXPECT_FALSE(timers.countDowns[0].isDone);
}

TEST_F(Countdowns, AnUnreadableStoredTimeStartsAFreshRun) {
  for (const char* stored : {"", "garbage", "29/12/2026 13:00:00", "2026-13-45T99:00:00"}) {
    Prefs().SetString("keyPackEnds", stored);
    done = 0;
    CountDownTimes& timers = Launch(45);
    EXPECT_EQ(done, 0) << stored;
    EXPECT_EQ(timers.countDowns[0].countDownTime, 45) << stored;
    EXPECT_TRUE(DateTime::Parse(Prefs().GetString("keyPackEnds"))) << stored;
    Close(timers);
  }
  // A frozen run whose saved remainder cannot be read takes what its end time leaves.
  Prefs().SetString("keyPackEnds", "");
  Prefs().SetString("keyPackEndsOn", "1 minute left");
  done = 0;
  CountDownTimes& frozen = Launch(45, TimeType::Seconds, false);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(frozen.countDowns[0].countDownTime, 45);
  // The remainder is stored as a negative span, here of 45 seconds.
  EXPECT_EQ(Prefs().GetString("keyPackEndsOn"), "-00:00:45");
}

TEST(TimeSpans, TheTextFormReadsBackAndRejectsWhatItDoesNotWrite) {
  for (const double seconds : {0.0, -100.0, 59.5, -(2 * 86400 + 3 * 3600 + 4 * 60 + 5.0), 86399.0}) {
    // The longest case, -183845 seconds, is 2 days, 3 hours, 4 minutes and 5 seconds, written as
    // -2.03:04:05.
    EXPECT_DOUBLE_EQ(*ParseTimeSpan(FormatTimeSpan(seconds)), seconds) << FormatTimeSpan(seconds);
  }
  EXPECT_EQ(FormatTimeSpan(-100), "-00:01:40");
  EXPECT_EQ(FormatTimeSpan(-(86400 + 1)), "-1.00:00:01");
  // Among the rejected forms are 60 minutes, 24 hours written without a day part, a fraction with
  // no digits or with eight, and a trailing blank.
  for (const char* bad : {"", "-", "1:2", "00:60:00", "24:00:00", "00:00:00.", "00:00:00.12345678", "1,5:00:00:00",
                          "00:00:00 ", "--00:00:01"}) {
    EXPECT_FALSE(ParseTimeSpan(bad)) << bad;
  }
}

}  // namespace
}  // namespace brawlora
