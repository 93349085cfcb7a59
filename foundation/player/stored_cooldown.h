// A wait that survives restarts, such as that between two rewarded videos. The truth is its end time, stored as text
// under a key; the seconds left are derived from that whenever it is shown or the application leaves or comes back,
// and run down on game time in between.
//
//   view.With<StoredCooldown>("nextspin", StoredCooldown::Source::SteadyClock).Bind(cooldown);
//   cooldown->cover = objFrameBlack;
//   cooldown->label = txtTimer;
//
// Put it on an object that stays active, not on its own cover.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/time/date_time.h"
#include "foundation/prelude.h"

namespace engine {
class Label;
}

namespace brawlora {

/// "03:59:59". Fractions are dropped, hours do not wrap, and less than nothing reads as nothing.
std::string FormatCountdown(double seconds);

class StoredCooldown : public Component {
 public:
  /// The owner of the device can move the first, but not the second.
  enum class Source { DeviceClock, SteadyClock };

  StoredCooldown(std::string key, Source source) : key_(std::move(key)), source_(source) {}

  /// Both are optional. The cover is shown while the wait runs, and the label gets its text from `format`.
  Ref<GameObject> cover;
  Ref<Label> label;
  std::string (*format)(double seconds) = FormatCountdown;
  /// The wait ran out, or its stored end was found to have passed.
  Signal<> finished;

  void Begin(double seconds);
  /// Derives the time left from the store. A text that is past or unreadable is cleared.
  void Refresh();
  bool IsRunning() const { return secondsLeft_ > 0; }
  double SecondsLeft() const { return secondsLeft_; }

 private:
  void OnEnable() override { Refresh(); }
  void OnApplicationPause(bool /*paused*/) override { Refresh(); }
  void Update() override;
  DateTime Now() const;
  void Finish();
  void Show() const;

  std::string key_;
  Source source_;
  double secondsLeft_ = 0;
};

}  // namespace brawlora
