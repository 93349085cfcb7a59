// A wait that is being counted down, a tick at a time. For the engine's own schedulers.
#pragma once

#include <cstdint>

#include "engine/time/routine.h"
#include "engine/time/time.h"

namespace engine::detail {

/// Forgives the rounding of float seconds, so that 0.1 s is six ticks and not seven.
constexpr double kTimeSlack = 1e-4;

class Timer {
 public:
  explicit Timer(Wait wait = {}) : left_(wait.seconds), real_(wait.real), setAt_(Time::TickCount()) {}

  /// Counts the current tick, unless the timer was set during it. True once the wait is over.
  bool Step() {
    if (setAt_ == Time::TickCount()) return false;
    left_ -= real_ ? Time::kTick : Time::Delta();
    return left_ <= kTimeSlack;
  }

 private:
  double left_;
  bool real_;
  std::int64_t setAt_;
};

}  // namespace engine::detail
