// Timed routines: coroutines that belong to a component and end when its object is deactivated or destroyed.
//
//   Routine Countdown::Count(int from) {
//     for (int left = from; left > 0; --left) {
//       label->SetText(std::to_string(left));
//       co_await Seconds(1);
//     }
//     while (picker->isOpened) co_await NextTick();
//     co_await FadeOut();  // another routine, to its end
//   }
//
//   Run(Count(3));
//
// Take arguments by value, and keep other objects in a `Ref` across a wait. Never make a lambda with captures a
// routine: the captures are gone after the first wait. Never build a lambda or an aggregate that holds a string inside
// a `co_await` expression: g++ 12 destroys it twice. That is why there is no "wait until" but the loop above.
#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace engine {

class Component;

/// What a routine can wait for. Every wait lasts at least until the next tick.
struct Wait {
  float seconds = 0;
  bool real = false;
};

inline Wait NextTick() { return {}; }
/// Game time: slow motion stretches it, and a time scale of 0 holds it.
inline Wait Seconds(float seconds) { return {seconds, false}; }
inline Wait RealSeconds(float seconds) { return {seconds, true}; }

namespace detail {
struct RunningRoutine;
}

/// A routine that has not been started. Give it to `Component::Run`, or await it from another routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  /// Hands control back to the scheduler, which decides what runs next.
  struct Pause : std::suspend_always {};

  struct promise_type {
    detail::RunningRoutine* running = nullptr;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    Pause initial_suspend() noexcept { return {}; }
    Pause final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
    Pause await_transform(Wait wait) const;
    Pause await_transform(Routine inner) const;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend struct detail::RunningRoutine;
  explicit Routine(Frame frame) : frame_(frame) {}
  Frame frame_;
};

/// Names a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RunningRoutine> running) : running_(std::move(running)) {}

  bool IsRunning() const;
  /// A routine that stops itself still runs on to its next wait.
  void Stop() const;

 private:
  std::weak_ptr<detail::RunningRoutine> running_;
};

namespace detail {

RoutineHandle StartRoutine(Component& owner, Routine routine);
void ResumeRoutines();

}  // namespace detail

}  // namespace engine
