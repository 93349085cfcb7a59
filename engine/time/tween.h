// Values that change over time by themselves:
//
//   Tween::Move(drop, {-12.5f, 8.6f}, 2).Delay(1.5f).Ease(Ease::InCubic).OnComplete([this] { SetActive(false); });
//
// A tween belongs to the object that it changes. It runs on while that object is inactive, and ends when the object is
// destroyed or goes back to the pool. It reads its starting value when its delay is over. Unless told otherwise it
// runs once, on game time, with `Ease::OutQuad`.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/time/ease.h"

namespace engine {

class Drawable;
class GameObject;

enum class Loop { Restart, Yoyo, Incremental };

/// A handle: copies name the same tween, and dropping it leaves the tween running. Once the tween has ended every
/// operation does nothing.
class Tween {
 public:
  static constexpr int kForever = -1;
  /// Receives the eased progress, 0 at the start and 1 at the end.
  using Apply = std::function<void(float)>;

  Tween() = default;

  static Tween Move(GameObject& object, Vec2 position, float seconds);
  static Tween MoveX(GameObject& object, float x, float seconds);
  static Tween MoveY(GameObject& object, float y, float seconds);
  static Tween MoveInWorld(GameObject& object, Vec2 worldPosition, float seconds);
  static Tween Scale(GameObject& object, Vec2 scale, float seconds);
  static Tween Scale(GameObject& object, float scale, float seconds) { return Scale(object, Vec2(scale), seconds); }
  /// Turns the shortest way.
  static Tween Rotate(GameObject& object, float degrees, float seconds);
  static Tween RotateBy(GameObject& object, float degrees, float seconds);
  static Tween Tilt(GameObject& object, Vec2 degrees, float seconds);
  /// Changes the opacity of the object and all below it.
  static Tween Fade(GameObject& object, float opacity, float seconds);
  static Tween Tint(Drawable& drawable, Color color, float seconds);
  static Tween Value(GameObject& owner, float from, float to, float seconds, std::function<void(float)> set);
  /// The general form: `begin` is called when the delay is over, and returns what to do with the progress.
  static Tween Custom(GameObject& owner, float seconds, std::function<Apply()> begin);

  /// Ends the object's tweens where they stand, without their completion calls.
  static void KillAll(const GameObject& owner);

  Tween Ease(engine::Ease ease) const;
  Tween Delay(float seconds) const;
  Tween Loops(int count, Loop kind = Loop::Restart) const;
  Tween RealTime() const;
  Tween OnComplete(Callback callback) const;
  /// Keeps the tween after it completes, so that it can be restarted.
  Tween Keep() const;

  bool IsPlaying() const;
  /// Goes back to the starting value and waits there.
  void Rewind() const;
  void Restart() const;
  void Kill() const;

  /// For `Engine`.
  static void StepAll();

  struct State;

 private:
  explicit Tween(std::weak_ptr<State> state) : state_(std::move(state)) {}
  std::weak_ptr<State> state_;
};

}  // namespace engine
