#include "menus/flash_sale/set_timer_flash_sale.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/services/store.h"
#include "foundation/player/variable_system.h"

namespace brawlora {
namespace {

constexpr std::int64_t kTicksPerMillisecond = 10'000;
/// The ticks from the year 1 to 1970-01-01.
constexpr std::int64_t kTicksTo1970 = 621'355'968'000'000'000;
/// The ticks of the last moment of the year 9999.
constexpr std::int64_t kMostTicks = 3'155'378'975'999'999'999;
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;
/// The kind of a local time, in the top two bits. The game's clock is the device's local one.
constexpr std::uint64_t kLocalKind = std::uint64_t{2} << 62;

}  // namespace

std::int64_t SetTimerFlashSale::ToBinary(DateTime time) {
  const std::int64_t ticks = kTicksTo1970 + time.Milliseconds() * kTicksPerMillisecond;
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | kLocalKind);
}

std::optional<DateTime> SetTimerFlashSale::FromBinary(std::int64_t binary) {
  const auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(binary) & kTicksMask);
  if (ticks > kMostTicks) return std::nullopt;
  return DateTime::FromMilliseconds((ticks - kTicksTo1970) / kTicksPerMillisecond);
}

void SetTimerFlashSale::WriteTimestamp(std::string_view key, DateTime time) {
  Prefs().SetString(key, std::to_string(ToBinary(time)));
}

DateTime SetTimerFlashSale::ReadTimestamp(std::string_view key, DateTime fallback) {
  const std::string text = Prefs().GetString(key, "0");
  std::int64_t binary = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
  // A damaged text is no time, rather than the start of the calendar or a part of a number.
  if (error != std::errc() || end != text.data() + text.size() || binary == 0) return fallback;
  return FromBinary(binary).value_or(fallback);
}

void SetTimerFlashSale::DefaultRead() { endTimeFlashSale = ReadTimestamp(kEndKey, VariableSystem::GetNow()); }

void SetTimerFlashSale::UpdateTimeFlashSale(DateTime end) {
  timeSpanFlashSale = end - VariableSystem::GetNow();
  secondsFlashSale = static_cast<int>(std::trunc(timeSpanFlashSale));
}

void SetTimerFlashSale::Awake() {
  // The one of the scene before is gone by now, unless this is a second copy in the same scene.
  if (instant && instant.Get() != this) {
    Owner().Destroy();
    return;
  }
  instant = *this;
}

void SetTimerFlashSale::Start() {
  if (instant.Get() != this) return;
  DefaultRead();
  UpdateTimeFlashSale(endTimeFlashSale);
}

void SetTimerFlashSale::Update() {
  if (instant.Get() == this) UpdateTimeFlashSale(endTimeFlashSale);
}

void SetTimerFlashSale::OnDestroy() {
  if (instant.Get() == this) instant = {};
}

void SetTimerFlashSale::OnApplicationPause(bool paused) {
  if (instant.Get() != this) return;
  if (paused) {
    WriteTimestamp(kEndKey, endTimeFlashSale);
  } else {
    DefaultRead();
  }
}

}  // namespace brawlora
