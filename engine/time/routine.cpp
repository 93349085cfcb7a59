/*
 * Runs coroutines as stacks of frames. `StartRoutine` runs a new one to its first wait, and
 * `ResumeRoutines` steps the timers and carries on those that are due. Awaiting either sets a
 * timer, which ends the `Resume` loop, or pushes an inner routine, which the same loop enters at
 * once.
 */
#include "engine/time/routine.h"

#include <vector>

#include "engine/core/service.h"
#include "engine/scene/game_object.h"
#include "engine/time/timer.h"

namespace engine {
namespace detail {

struct RunningRoutine {
  RunningRoutine(Component& component, Routine routine) : owner(component), epoch(component.routineEpoch_) {
    Push(std::move(routine));
  }

  void Push(Routine routine) {
    routine.frame_.promise().running = this;
    calls.push_back(std::move(routine));
  }

  bool IsOver() const {
    // The owner is tested before it is used. A change of its `routineEpoch_` ends the routines
    // started under the old one.
    return stopped || calls.empty() || !owner || owner->routineEpoch_ != epoch || owner->Owner().IsDoomed();
  }

  /// Runs on to the next wait, into awaited routines and out of finished ones.
  void Resume() {
    waiting = false;
    while (!waiting && !IsOver()) {
      // A copy of the handle, since resuming may push onto `calls` and move its elements. A
      // routine that has just awaited another is not done, so the one popped is the one that ran.
      const Routine::Frame innermost = calls.back().frame_;
      innermost.resume();
      if (innermost.done()) calls.pop_back();
    }
  }

  Ref<Component> owner;
  unsigned epoch;
  /// The routine and those that it is awaiting, innermost last.
  std::vector<Routine> calls;
  Timer timer;
  bool waiting = false;
  bool stopped = false;
};

namespace {

struct Scheduler {
  std::vector<std::shared_ptr<RunningRoutine>> routines;
};

}  // namespace

RoutineHandle StartRoutine(Component& owner, Routine routine) {
  // The routine is destroyed without having run, and the empty handle reports that it is not
  // running.
  if (!owner.Owner().IsActiveInScene()) return {};
  const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
  Service<Scheduler>().routines.push_back(running);
  running->Resume();
  return RoutineHandle(running);
}

void ResumeRoutines() {
  auto& routines = Service<Scheduler>().routines;
  // By index, since a routine may start others.
  for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
    // The reference survives growth of the vector, as it is to the shared object. Routines started
    // meanwhile lie past `count` and are first stepped in the next call.
    RunningRoutine& running = *routines[i];
    if (!running.IsOver() && running.timer.Step()) running.Resume();
  }
  std::erase_if(routines, [](const auto& running) { return running->IsOver(); });
}

}  // namespace detail

Routine::Pause Routine::promise_type::await_transform(Wait wait) const {
  running->timer = detail::Timer(wait);
  running->waiting = true;
  return {};
}

Routine::Pause Routine::promise_type::await_transform(Routine inner) const {
  running->Push(std::move(inner));
  return {};
}

bool RoutineHandle::IsRunning() const {
  const auto running = running_.lock();
  return running && !running->IsOver();
}

void RoutineHandle::Stop() const {
  if (const auto running = running_.lock()) running->stopped = true;
}

}  // namespace engine
