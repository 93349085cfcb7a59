// Runs a state machine that picks the clips of a skeleton. The game sets parameters whenever it likes; in the `Animate`
// hook the animator takes at most one transition and tells those who listen:
//
//   Animator& anim = object.Add<Animator>(StateMachine::Load("fighter_states"), skeleton);
//   anim.AddBehaviour<OpenCollider>("atk_kick", side, 1);
//   anim.SetBool("isBlock", true);
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/animation/state_machine.h"

namespace engine {

class Animator;

/// Code that belongs to one state of one animator.
class StateBehaviour : public Object {
 public:
  /// Called before the state's clip is chosen, so it may set the parameters that choose it.
  virtual void OnStateEnter(Animator& /*animator*/) {}
  virtual void OnStateExit(Animator& /*animator*/) {}
};

class Animator : public Component {
 public:
  /// The machine must outlast the animator. Throws `InputError` when it names a clip that the skeleton lacks.
  Animator(const StateMachine& machine, Skeleton& skeleton);

  /// At 0 the machine stands still too, and triggers wait.
  float speed = 1;
  /// With the state's name, after its behaviours have been called.
  Signal<std::string_view> stateEntered;
  Signal<std::string_view> stateLeft;

  /// A name that the machine lacks, or has as another kind, is ignored and reads as false or 0.
  void SetBool(std::string_view name, bool value) { Set(name, StateMachine::Kind::Bool, value ? 1 : 0); }
  void SetFloat(std::string_view name, float value) { Set(name, StateMachine::Kind::Float, value); }
  /// It holds for the animator's next step only.
  void SetTrigger(std::string_view name) { Set(name, StateMachine::Kind::Trigger, 1); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  float GetFloat(std::string_view name) const;

  /// Enters the state at the next step, whatever the transitions say. An unknown name is logged.
  void Play(std::string_view state);
  std::string_view StateName() const { return CurrentState().name; }
  bool IsInState(std::string_view state) const { return StateName() == state; }
  /// Seconds spent in the state.
  float StateTime() const { return stateTime_; }
  /// Leaves the state, gives every parameter its initial value and starts over. Being disabled does not.
  void Reset();

  /// Throws `InputError` when the machine has no such state.
  template <class T, class... Args>
  T& AddBehaviour(std::string_view state, Args&&... args) {
    return static_cast<T&>(Adopt(state, std::make_unique<T>(std::forward<Args>(args)...)));
  }

 private:
  struct Value {
    float number = 0;
    bool isNew = false;
  };
  struct Attached {
    int state = 0;
    std::unique_ptr<StateBehaviour> behaviour;
  };

  void Animate() override;
  const StateMachine::State& CurrentState() const { return machine_.states[std::size_t(state_)]; }
  StateBehaviour& Adopt(std::string_view state, std::unique_ptr<StateBehaviour> behaviour);
  void Set(std::string_view name, StateMachine::Kind kind, float number);
  bool Holds(const std::vector<StateMachine::Condition>& conditions) const;
  const StateMachine::Transition* DueTransition() const;
  void LeaveState();
  void ChangeState(int next, float blend);
  void CallBehaviours(void (StateBehaviour::*hook)(Animator&));
  std::string_view ChooseClip() const;

  const StateMachine& machine_;
  Ref<Skeleton> skeleton_;
  std::vector<Value> values_;
  std::vector<Attached> behaviours_;
  int state_ = 0;
  float stateTime_ = 0;
  /// False until the first step, so that behaviours added after construction hear of the first state.
  bool entered_ = false;
  /// A parameter changed since the last step.
  bool changed_ = false;
  std::optional<int> requested_;
};

}  // namespace engine
