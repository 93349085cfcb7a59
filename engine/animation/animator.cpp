/*
 * Steps a state machine and has a skeleton play the clip that the current state and the parameters
 * select. `Set` and `Play` only note what is wanted; `Animate` acts on it, by way of
 * `DueTransition`, `ChangeState` and `ChooseClip`, and then advances the skeleton itself, being
 * its driver. Parameters are found by index, so `values_` must keep the order of
 * `machine_.parameters`.
 */
#include "engine/animation/animator.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/time/time.h"

namespace engine {

namespace {

using Test = StateMachine::Condition::Test;

// A node with options never has its own clip played, so it is checked through them alone. Variants
// are not checked, as `ChooseClip` passes over one whose clip is missing.
void CheckClips(const StateMachine::ClipChoice& choice, const Rig& rig) {
  for (const StateMachine::ClipChoice& option : choice.options) CheckClips(option, rig);
  if (choice.options.empty() && !rig.FindClip(choice.clip)) {
    throw InputError(fmt::format("the state machine plays \"{}\", a clip that the rig lacks", choice.clip));
  }
}

}  // namespace

Animator::Animator(const StateMachine& machine, Skeleton& skeleton) : machine_(machine), skeleton_(skeleton) {
  for (const StateMachine::State& state : machine.states) CheckClips(state.clip, skeleton.GetRig());
  skeleton.SetDriver(*this);
  Reset();
}

// Plays the first state's clip at once but leaves `entered_` false, so its behaviours and
// `stateEntered` follow in the next `Animate`.
void Animator::Reset() {
  LeaveState();
  values_.clear();
  for (const StateMachine::Parameter& parameter : machine_.parameters) values_.push_back({parameter.initial});
  state_ = 0;
  stateTime_ = 0;
  requested_.reset();
  if (skeleton_) skeleton_->Play(ChooseClip(), CurrentState().loop, 0);
}

StateBehaviour& Animator::Adopt(std::string_view state, std::unique_ptr<StateBehaviour> behaviour) {
  const int index = machine_.FindState(state);
  if (index < 0) throw InputError(fmt::format("the state machine has no state \"{}\"", state));
  behaviours_.push_back({index, std::move(behaviour)});
  return *behaviours_.back().behaviour;
}

// An equal number changes nothing, so setting a bool to true twice makes it new once. Going back
// to 0 clears `isNew`, even if no transition has used it.
void Animator::Set(std::string_view name, StateMachine::Kind kind, float number) {
  const int index = machine_.FindParameter(name);
  if (index < 0 || machine_.parameters[std::size_t(index)].kind != kind) return;
  Value& value = values_[std::size_t(index)];
  if (value.number == number) return;
  value = {number, number != 0};
  changed_ = true;
}

float Animator::GetFloat(std::string_view name) const {
  const int index = machine_.FindParameter(name);
  return index < 0 ? 0 : values_[std::size_t(index)].number;
}

void Animator::Play(std::string_view state) {
  const int index = machine_.FindState(state);
  if (index < 0) return Log::Warning("Animator: no state \"{}\"", state);
  requested_ = index;
}

void Animator::Animate() {
  if (speed <= 0) return;
  if (!entered_) ChangeState(state_, 0);

  // The transition is picked before the triggers are wiped, since its conditions read them.
  // `requested_` and `changed_` are emptied before the state changes below, so what a behaviour
  // sets during that change is kept for the next step.
  const std::optional<int> requested = std::exchange(requested_, std::nullopt);
  const StateMachine::Transition* transition = requested ? nullptr : DueTransition();
  const bool changed = std::exchange(changed_, false);
  for (std::size_t i = 0; changed && i < values_.size(); ++i) {
    if (machine_.parameters[i].kind == StateMachine::Kind::Trigger) values_[i] = {};
  }

  if (requested) {
    ChangeState(*requested, Skeleton::kDefaultBlend);
  } else if (transition) {
    // Using up the newness keeps one change of a parameter from driving a second transition that
    // tests for it.
    for (const StateMachine::Condition& condition : transition->conditions) {
      if (condition.test == Test::New) values_[std::size_t(condition.parameter)].isNew = false;
    }
    ChangeState(transition->to, transition->blend);
  } else if (changed && skeleton_) {
    if (const std::string_view clip = ChooseClip(); clip != skeleton_->ClipName()) skeleton_->Substitute(clip);
  }

  const float seconds = Time::Delta() * speed;
  // The state's clock follows this `speed` alone, while `Advance` applies the skeleton's own as
  // well: at 2 and 0.5 the clip keeps its normal pace and `stateTime_` runs double.
  stateTime_ += seconds;
  if (skeleton_) skeleton_->Advance(seconds);
}

bool Animator::Holds(const std::vector<StateMachine::Condition>& conditions) const {
  return std::ranges::all_of(conditions, [&](const StateMachine::Condition& condition) {
    const Value& value = values_[std::size_t(condition.parameter)];
    switch (condition.test) {
      case Test::Equal:
        return value.number == condition.value;
      case Test::NotEqual:
        return value.number != condition.value;
      case Test::AtLeast:
        return value.number >= condition.value;
      case Test::New:
        return value.isNew;
    }
    return false;
  });
}

// The first due transition in the machine's order wins, those from any state ahead of the state's
// own. An empty condition list holds, so a transition can go by time alone.
const StateMachine::Transition* Animator::DueTransition() const {
  const auto isDue = [&](const StateMachine::Transition& transition) {
    return stateTime_ >= transition.after && Holds(transition.conditions) &&
           std::ranges::find(transition.except, state_) == transition.except.end();
  };
  if (!CurrentState().locked) {
    for (const StateMachine::Transition& transition : machine_.fromAnyState) {
      if (isDue(transition)) return &transition;
    }
  }
  for (const StateMachine::Transition& transition : CurrentState().transitions) {
    if (isDue(transition)) return &transition;
  }
  return nullptr;
}

// Must run while `state_` is still the old index, which picks the behaviours and the name sent.
// Does nothing if no state was entered, as in the constructor's `Reset`.
void Animator::LeaveState() {
  if (!std::exchange(entered_, false)) return;
  CallBehaviours(&StateBehaviour::OnStateExit);
  stateLeft.Emit(StateName());
}

void Animator::ChangeState(int next, float blend) {
  LeaveState();
  state_ = next;
  stateTime_ = 0;
  entered_ = true;
  CallBehaviours(&StateBehaviour::OnStateEnter);
  if (skeleton_) skeleton_->Play(ChooseClip(), CurrentState().loop, blend);
  stateEntered.Emit(StateName());
}

void Animator::CallBehaviours(void (StateBehaviour::*hook)(Animator&)) {
  // By index, since a behaviour may add another.
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    if (behaviours_[i].state == state_) (*behaviours_[i].behaviour.*hook)(*this);
  }
}

// Walks down the options to a leaf, rounding and clamping the number: of three options, 5 picks
// the last and -1 the first. The caller must have checked `skeleton_`, since variants look into
// its rig.
std::string_view Animator::ChooseClip() const {
  const StateMachine::ClipChoice* choice = &CurrentState().clip;
  while (!choice->options.empty()) {
    const int option = RoundToInt(values_[std::size_t(choice->parameter)].number);
    choice = &choice->options[std::size_t(std::clamp(option, 0, int(choice->options.size()) - 1))];
  }
  for (const StateMachine::Variant& variant : machine_.variants) {
    if (!Holds(variant.conditions)) continue;
    if (const Clip* clip = skeleton_->GetRig().FindClip(choice->clip + variant.suffix)) return clip->name;
  }
  return choice->clip;
}

}  // namespace engine
