// The clock of the day's flash sale. It lives in both scenes, one at a time, and keeps `secondsFlashSale` (whole
// seconds until the sale ends, negative after it) fresh every tick, for the sale's screen to read.
//
// The end is stored under "endTimeFlashSale" as a 64-bit binary date-time written in decimal: 100-ns ticks since the
// year 1 in the low 62 bits and the kind of time in the top two. The form is the same in every language. "0", a
// missing key or a text that cannot be read all mean no sale: the end is then taken to be now.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/time/date_time.h"
#include "foundation/prelude.h"

namespace brawlora {

class SetTimerFlashSale : public Component {
 public:
  static constexpr char kEndKey[] = "endTimeFlashSale";
  /// How long the sale runs from the moment the new day is first seen.
  static constexpr double kSaleSeconds = 1860;

  /// The live instance, absent between scenes.
  static inline Ref<SetTimerFlashSale> instant;

  DateTime endTimeFlashSale;
  int secondsFlashSale = 0;
  /// End minus now, in seconds.
  double timeSpanFlashSale = 0;

  /// The binary form of a time, and back; nothing for a number that holds no time.
  static std::int64_t ToBinary(DateTime time);
  static std::optional<DateTime> FromBinary(std::int64_t binary);

  static void WriteTimestamp(std::string_view key, DateTime time);
  /// The stored time, or `fallback` when there is none or it cannot be read.
  static DateTime ReadTimestamp(std::string_view key, DateTime fallback);

  /// Reads the stored end again.
  void DefaultRead();
  void UpdateTimeFlashSale(DateTime end);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace brawlora
