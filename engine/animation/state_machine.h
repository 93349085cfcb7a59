// The description of an animation state machine, as read from a file under "animation/" (its format is in that
// folder's README): parameters, states and the transitions between them. It is immutable; an `Animator` runs it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TableRow;

struct StateMachine {
  enum class Kind { Bool, Float, Trigger };

  struct Parameter {
    std::string name;
    Kind kind = Kind::Bool;
    /// Bools and triggers are 0 or 1.
    float initial = 0;
  };

  struct Condition {
    /// `New`: not 0, and changed since a transition last asked for that and was taken.
    enum class Test { Equal, NotEqual, AtLeast, New };

    int parameter = 0;
    Test test = Test::NotEqual;
    float value = 0;
  };

  struct Transition {
    int to = 0;
    std::vector<Condition> conditions;
    /// Seconds that must have been spent in the state.
    float after = 0;
    float blend = 0;
    /// For a transition from any state: those from which it does not lead.
    std::vector<int> except;
  };

  /// A clip, or a choice among further ones by the rounded value of a parameter.
  struct ClipChoice {
    std::string clip;
    int parameter = -1;
    std::vector<ClipChoice> options;
  };

  struct State {
    std::string name;
    ClipChoice clip;
    bool loop = false;
    /// Only its own transitions leave it.
    bool locked = false;
    std::vector<Transition> transitions;
  };

  /// While the conditions hold, a clip gives way to the one with this suffix, if the rig has that.
  struct Variant {
    std::string suffix;
    std::vector<Condition> conditions;
  };

  /// By its path under "animation/", without the extension. It lasts as long as the engine.
  static const StateMachine& Load(std::string_view path);
  explicit StateMachine(const TableRow& file);

  /// Both give -1 for an unknown name.
  int FindParameter(std::string_view name) const;
  int FindState(std::string_view name) const;

  std::vector<Parameter> parameters;
  /// It starts in the first.
  std::vector<State> states;
  /// Tried in order, before those of the state.
  std::vector<Transition> fromAnyState;
  std::vector<Variant> variants;
};

}  // namespace engine
