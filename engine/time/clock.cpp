#include <ctime>
#include <fstream>

#include "engine/core/error.h"
#include "engine/core/service.h"
#include "engine/engine.h"
#include "engine/services/save_file.h"
#include "engine/time/date_time.h"
#include "engine/time/time.h"

namespace engine::Clock {
namespace {

constexpr std::string_view kSteadyKey = "clock.steady";
constexpr std::string_view kDeviceKey = "clock.device";
constexpr std::string_view kUptimeKey = "clock.uptime";
constexpr std::string_view kBootKey = "clock.boot";

double SystemSeconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// The two sources of time, both in seconds: the device's clock, and an uptime that nobody can set.
class Sources {
 public:
  Sources() : simulatedStart_(Engine::Current().Options().simulatedStart) {
    if (!simulatedStart_) std::ifstream("/proc/sys/kernel/random/boot_id") >> boot;
  }

  /// Counts the time spent asleep too.
  double Uptime() const { return simulatedStart_ ? Time::RealElapsed() + skipped : SystemSeconds(CLOCK_BOOTTIME); }

  /// Since 1970, in no time zone.
  double DeviceTime() const {
    return simulatedStart_ ? *simulatedStart_ - DateTime() + Uptime() + moved : SystemSeconds(CLOCK_REALTIME);
  }

  double LocalTime() const {
    const double time = DeviceTime();
    if (simulatedStart_) return time;
    const auto whole = static_cast<std::time_t>(time);
    std::tm local{};
    localtime_r(&whole, &local);
    return time + static_cast<double>(local.tm_gmtoff);
  }

  /// Names the span over which uptimes can be compared. Empty when there is none beyond this run.
  std::string boot;
  double skipped = 0;
  double moved = 0;

 private:
  std::optional<DateTime> simulatedStart_;
};

/// The steady clock is the uptime plus an offset, which is chosen to continue the last run's record.
struct Steady {
  Steady() {
    const Sources& sources = Service<Sources>();
    const Store& records = SaveFile::EngineRecords();
    const double uptime = sources.Uptime();
    if (!records.HasKey(kSteadyKey)) {
      offset = sources.LocalTime() - uptime;
      return;
    }
    // After a reboot only the device's clock knows how long the gap was. It is believed, but never backward.
    const bool sameBoot = !sources.boot.empty() && sources.boot == records.GetString(kBootKey);
    const double gap =
        sameBoot ? uptime - records.GetDouble(kUptimeKey) : sources.DeviceTime() - records.GetDouble(kDeviceKey);
    offset = records.GetDouble(kSteadyKey) + std::max(gap, 0.0) - uptime;
  }

  double offset = 0;
};

Sources& SimulatedSources() {
  if (!Engine::Current().IsSimulated()) Panic("only a simulated clock can be moved");
  return Service<Sources>();
}

}  // namespace

DateTime Now() { return DateTime().AddSeconds(Service<Sources>().LocalTime()); }

DateTime SteadyNow() { return DateTime().AddSeconds(Service<Steady>().offset + Service<Sources>().Uptime()); }

void Skip(double seconds) { SimulatedSources().skipped += std::max(seconds, 0.0); }

void MoveDeviceClock(double seconds) { SimulatedSources().moved += seconds; }

void Record() {
  const double offset = Service<Steady>().offset;
  const Sources& sources = Service<Sources>();
  const double uptime = sources.Uptime();
  Store& records = SaveFile::EngineRecords();
  records.SetDouble(kSteadyKey, offset + uptime);
  records.SetDouble(kDeviceKey, sources.DeviceTime());
  records.SetDouble(kUptimeKey, uptime);
  records.SetString(kBootKey, sources.boot);
}

}  // namespace engine::Clock
