/*
 * Keeps a countdown twice: as an end time in the store and as seconds run down each frame. `Begin`
 * sets both, and `Refresh` rebuilds the seconds from the stored text.
 */
#include "foundation/player/stored_cooldown.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/services/store.h"
#include "engine/time/time.h"
#include "engine/ui/label.h"

namespace brawlora {

std::string FormatCountdown(double seconds) {
  const int whole = std::max(0, TruncateToInt(seconds));
  return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

DateTime StoredCooldown::Now() const { return source_ == Source::SteadyClock ? Clock::SteadyNow() : Clock::Now(); }

void StoredCooldown::Begin(double seconds) {
  if (seconds <= 0) return Finish();
  secondsLeft_ = seconds;
  Prefs().SetString(key_, Now().AddSeconds(seconds).ToString());
  Show();
}

void StoredCooldown::Refresh() {
  const std::string stored = Prefs().GetString(key_);
  const std::optional<DateTime> end = DateTime::Parse(stored);
  // Rounded down, so 0.6 seconds left becomes 0 and the wait ends here.
  secondsLeft_ = end ? std::max(0.0, std::floor(*end - Now())) : 0;
  // An empty text means that no wait is pending, so refreshing an idle cooldown does not emit
  // `finished` again.
  if (!IsRunning() && !stored.empty()) return Finish();
  Show();
}

void StoredCooldown::Update() {
  if (IsRunning()) {
    secondsLeft_ -= Time::Delta();
    if (!IsRunning()) return Finish();
  }
  Show();
}

void StoredCooldown::Finish() {
  secondsLeft_ = 0;
  Prefs().SetString(key_, "");
  Show();
  // Last, so that a handler can call `Begin` without its new end time being cleared here.
  finished.Emit();
}

void StoredCooldown::Show() const {
  if (cover && cover->IsActiveSelf() != IsRunning()) cover->SetActive(IsRunning());
  if (label) label->SetText(format(secondsLeft_));
}

}  // namespace brawlora
