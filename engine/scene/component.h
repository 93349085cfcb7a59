// The base of everything that lives on a `GameObject`: fighters, screens, pictures, colliders.
//
// The hooks come in this order. `Awake`, once, when the object is first active in the scene; `OnEnable`; `Start`, once,
// before the component's first tick; then every tick `Update`, `Animate` and `LateUpdate`, each for all components in
// the order in which they were enabled; `OnDisable`; and `OnDestroy` for those that had `Awake`. The constructor runs
// before the component has an object, so it only takes values.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/time/routine.h"

namespace engine {

class Drawable;
class GameObject;
struct Collision;

class Component : public Object {
 public:
  GameObject& Owner() const { return *owner_; }

  /// Shows or hides the whole object.
  void SetActive(bool active) const;

  /// A disabled component gets no ticks, is not drawn and does not collide. Its routines go on.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  /// Enabled, on an object that is active in the scene.
  bool IsLive() const { return live_; }

  /// Runs the routine up to its first wait at once. On an inactive object it does not run at all.
  RoutineHandle Run(Routine routine);
  /// Calls back after a wait. It ends early as a routine does.
  RoutineHandle After(Wait wait, Callback callback);
  RoutineHandle After(float seconds, Callback callback) { return After(Seconds(seconds), std::move(callback)); }
  void StopAllRoutines() { ++routineEpoch_; }

  /// Itself, if it shows something. Every frame asks this of every component, far more cheaply than a cast would.
  virtual const Drawable* AsDrawable() const { return nullptr; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  /// The application went to the background (true) or came back (false).
  virtual void OnApplicationPause(bool /*paused*/) {}

  /// A child was added, removed, moved, switched on or off, or doomed. Called on inactive objects too.
  virtual void OnChildrenChanged() {}

  /// Contacts of this object's colliders. When either collider is a trigger the trigger hooks are called instead.
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter(const Collision& /*collision*/) {}
  virtual void OnTriggerExit(const Collision& /*collision*/) {}

 private:
  friend class GameObject;
  friend class PhysicsWorld;
  friend class World;
  friend struct detail::RunningRoutine;

  // Override these freely. They are private because the base versions must not be called: each notes that the
  // component has nothing to do in that phase, so that thousands of idle widgets cost nothing.
  virtual void Update() { idleIn_ |= kUpdate; }
  virtual void Animate() { idleIn_ |= kAnimate; }
  virtual void LateUpdate() { idleIn_ |= kLateUpdate; }

  enum Phase : unsigned { kUpdate = 1, kAnimate = 2, kLateUpdate = 4, kEveryPhase = 7 };

  /// Calls whichever of `Awake`, `OnEnable` and `OnDisable` the present state asks for.
  void Refresh();

  GameObject* owner_ = nullptr;
  unsigned routineEpoch_ = 0;
  unsigned idleIn_ = 0;
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;
  bool started_ = false;
  bool listed_ = false;
};

}  // namespace engine
