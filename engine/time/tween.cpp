/*
 * Runs tweens as shared `State` records in one list, to which the handles hold only weak pointers.
 * A factory call appends a record with its `begin` function. `StepAll` then steps the playing
 * ones: when the delay is over `begin` captures the starting value, and the `Apply` that it
 * returns gets the eased progress at each step. Killing only marks a record; `StepAll` erases the
 * marked ones at its end, and from then on their handles find nothing.
 */
#include "engine/time/tween.h"

#include <vector>

#include "engine/core/service.h"
#include "engine/draw/drawable.h"
#include "engine/scene/game_object.h"
#include "engine/time/timer.h"

namespace engine {

struct Tween::State {
  Ref<GameObject> owner;
  float seconds = 0;
  // Called on the first step past the delay. Its result stays in `apply`, so a restarted tween
  // runs from the same starting value.
  std::function<Apply()> begin;
  Apply apply{};
  Callback onComplete{};
  engine::Ease ease = engine::Ease::OutQuad;
  float delay = 0;
  int loops = 1;
  Loop loop = Loop::Restart;
  bool real = false;
  bool kept = false;
  double elapsed = 0;
  bool playing = true;
  bool killed = false;

  // A kept tween that has completed is not over: it only stops playing, and stays in the list
  // until it is killed or its owner goes.
  bool IsOver() const { return killed || !owner || owner->IsDoomed(); }

  /// The progress at `t` of the way through the run number `lap`.
  float Progress(int lap, float t) const {
    // The way back mirrors the time before easing, so it retraces the way out: at `t` = 0.25 it
    // gives what the way out gave at 0.75.
    if (loop == Loop::Yoyo && lap % 2 == 1) return Eased(ease, 1 - t);
    // Each finished lap adds a whole distance: an eased 0.5 in lap 2 gives 2.5.
    return Eased(ease, t) + (loop == Loop::Incremental ? static_cast<float>(lap) : 0);
  }

  void Step() {
    const float delta = real ? Time::kTick : Time::Delta();
    elapsed += delta;
    const double running = elapsed - delay;
    // While game time stands still nothing is applied and `begin` is not called, so the starting
    // value is read only once time moves.
    if (delta == 0 || running < 0) return;
    if (!apply) apply = begin();

    // A length of 0 completes at its first step, even when it loops forever, which also keeps the
    // division below from a zero divisor. Two loops of 0.5 s complete after 60 ticks at normal
    // speed.
    const bool complete = seconds <= 0 || (loops != kForever && running + detail::kTimeSlack >= seconds * loops);
    if (!complete) {
      // With laps of 0.5 s, 1.25 s make 2.5 laps: lap 2, half way through.
      const double laps = running / seconds;
      apply(Progress(static_cast<int>(laps), static_cast<float>(laps - std::floor(laps))));
      return;
    }
    // Lands on the exact end of the last lap. A yoyo of 2 loops ends in lap 1 at `Eased(ease, 0)`,
    // back where it began. A count of 0 ends like a count of 1.
    apply(Progress(std::max(loops, 1) - 1, 1));
    // Both flags are set before the callback, so that a kept tween can be restarted from it. The
    // callback runs as a copy, since it may replace `onComplete`.
    playing = false;
    killed = !kept;
    if (onComplete) Callback{onComplete}();
  }
};

namespace {

struct Tweens {
  std::vector<std::shared_ptr<Tween::State>> all;
};

/// Takes a value from wherever it stands when the tween begins to `to`. `value` must live as long as `owner`.
template <class T>
Tween To(GameObject& owner, T& value, T to, float seconds) {
  // The outer function runs when the tween begins, and only then is `from` read. At progress 1 the
  // value becomes `to` itself, with no rounding from `Mix`.
  return Tween::Custom(owner, seconds, [&value, to]() -> Tween::Apply {
    return [&value, from = value, to](float t) { value = t == 1 ? to : Mix(from, to, t); };
  });
}

}  // namespace

Tween Tween::Custom(GameObject& owner, float seconds, std::function<Apply()> begin) {
  return Tween(Service<Tweens>().all.emplace_back(std::make_shared<State>(State{owner, seconds, std::move(begin)})));
}

Tween Tween::Move(GameObject& object, Vec2 position, float seconds) {
  return To(object, object.position, position, seconds);
}

Tween Tween::MoveX(GameObject& object, float x, float seconds) { return To(object, object.position.x, x, seconds); }

Tween Tween::MoveY(GameObject& object, float y, float seconds) { return To(object, object.position.y, y, seconds); }

Tween Tween::Scale(GameObject& object, Vec2 scale, float seconds) { return To(object, object.scale, scale, seconds); }

Tween Tween::Tilt(GameObject& object, Vec2 degrees, float seconds) { return To(object, object.tilt, degrees, seconds); }

Tween Tween::Fade(GameObject& object, float opacity, float seconds) {
  return To(object, object.opacity, opacity, seconds);
}

Tween Tween::Tint(Drawable& drawable, Color color, float seconds) {
  return To(drawable.Owner(), drawable.color, color, seconds);
}

Tween Tween::MoveInWorld(GameObject& object, Vec2 worldPosition, float seconds) {
  return Custom(object, seconds, [&object, to = worldPosition]() -> Apply {
    return [&object, from = object.WorldPosition(), to](float t) { object.SetWorldPosition(Mix(from, to, t)); };
  });
}

Tween Tween::Rotate(GameObject& object, float degrees, float seconds) {
  return Custom(object, seconds, [&object, degrees]() -> Apply {
    // The end is `from` plus the turn, not `degrees` itself: from 350 to 10 it ends at 370.
    return
        [&object, from = object.rotation, degrees](float t) { object.rotation = from + DeltaAngle(from, degrees) * t; };
  });
}

Tween Tween::RotateBy(GameObject& object, float degrees, float seconds) {
  return Custom(object, seconds, [&object, degrees]() -> Apply {
    // The angle is not shortened: 720 makes two full turns.
    return [&object, from = object.rotation, degrees](float t) { object.rotation = from + degrees * t; };
  });
}

Tween Tween::Value(GameObject& owner, float from, float to, float seconds, std::function<void(float)> set) {
  return Custom(owner, seconds,
                [from, to, set = std::move(set)]() -> Apply { return [=](float t) { set(std::lerp(from, to, t)); }; });
}

void Tween::KillAll(const GameObject& owner) {
  // Only marks the tweens, so the list keeps its shape if a completion calls this during
  // `StepAll`.
  for (const auto& state : Service<Tweens>().all) {
    if (state->owner.Get() == &owner) state->killed = true;
  }
}

Tween Tween::Ease(engine::Ease ease) const {
  if (const auto state = state_.lock()) state->ease = ease;
  return *this;
}

Tween Tween::Delay(float seconds) const {
  if (const auto state = state_.lock()) state->delay = seconds;
  return *this;
}

Tween Tween::Loops(int count, Loop kind) const {
  if (const auto state = state_.lock()) {
    state->loops = count;
    state->loop = kind;
  }
  return *this;
}

Tween Tween::RealTime() const {
  if (const auto state = state_.lock()) state->real = true;
  return *this;
}

Tween Tween::OnComplete(Callback callback) const {
  if (const auto state = state_.lock()) state->onComplete = std::move(callback);
  return *this;
}

Tween Tween::Keep() const {
  if (const auto state = state_.lock()) state->kept = true;
  return *this;
}

bool Tween::IsPlaying() const {
  const auto state = state_.lock();
  return state && !state->IsOver() && state->playing;
}

void Tween::Rewind() const {
  const auto state = state_.lock();
  if (!state || state->IsOver()) return;
  // The delay counts again after a restart. A tween that has not begun has no `apply` yet, and so
  // nothing to put back.
  state->elapsed = 0;
  state->playing = false;
  if (state->apply) state->apply(0);
}

void Tween::Restart() const {
  Rewind();
  if (const auto state = state_.lock()) state->playing = true;
}

void Tween::Kill() const {
  if (const auto state = state_.lock()) state->killed = true;
}

void Tween::StepAll() {
  auto& all = Service<Tweens>().all;
  // By index, since a completion may start other tweens.
  for (std::size_t i = 0, count = all.size(); i < count; ++i) {
    // Refers to the record and not to its slot in the list, so it stays valid when an append moves
    // the slots.
    State& state = *all[i];
    if (state.playing && !state.IsOver()) state.Step();
  }
  // Erased only after the loop, since erasing within it would shift the indices.
  std::erase_if(all, [](const auto& state) { return state->IsOver(); });
}

}  // namespace engine
