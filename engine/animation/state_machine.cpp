/*
 * Builds a `StateMachine` from a table file, turning the names of parameters and states into
 * indices. The helpers look names up in the machine while it is still being filled, so the
 * constructor must read parameters first, then all states, and only then transitions and variants.
 * A name or condition that does not fit is reported with `Fail` on the row it came from. `Load`
 * keeps the finished machines by path.
 */
#include "engine/animation/state_machine.h"

#include <fmt/core.h>

#include <array>
#include <map>
#include <sstream>

#include "engine/core/service.h"
#include "engine/services/table.h"

namespace engine {

namespace {

using Condition = StateMachine::Condition;

constexpr float kDefaultBlend = 0.12f;
// In the order of the enumerators of `Kind`.
constexpr std::array<std::string_view, 3> kKindNames = {"bool", "float", "trigger"};

// A map leaves its elements in place as it grows, so the references that `Load` hands out stay
// valid. `std::less<>` allows lookup by `string_view` without building a string.
struct LoadedMachines {
  std::map<std::string, StateMachine, std::less<>> byPath;
};

// The first match wins; -1 means none.
template <class List>
int IndexByName(const List& list, std::string_view name) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].name == name) return int(i);
  }
  return -1;
}

// `place` is the row to blame, as the name may be just one word of its text.
int ReadParameter(const StateMachine& machine, std::string_view name, const TableRow& place) {
  const int parameter = machine.FindParameter(name);
  if (parameter < 0) place.Fail("names no parameter");
  return parameter;
}

int ReadState(const StateMachine& machine, const TableRow& name) {
  const int state = machine.FindState(name.Text());
  if (state < 0) name.Fail("names no state");
  return state;
}

// Four forms: "armed" is not 0, "not armed" equals 0, "new hit" asks for a fresh change, and
// "speed >= 2.5" or "speed == 2" compares with a number. The first three leave `value` at 0, which
// the tests for "armed" and "not armed" rely on.
Condition ReadCondition(const StateMachine& machine, const TableRow& row) {
  std::istringstream words(row.Text());
  std::string first, second;
  words >> first >> second;
  if (second.empty()) return {ReadParameter(machine, first, row), Condition::Test::NotEqual};
  if (first == "not") return {ReadParameter(machine, second, row), Condition::Test::Equal};
  if (first == "new") return {ReadParameter(machine, second, row), Condition::Test::New};

  float value = 0;
  // The number is read inside this test, and only once the operator is known to be one of the two.
  if ((second != "==" && second != ">=") || !(words >> value)) row.Fail("is no condition");
  return {ReadParameter(machine, first, row), second == "==" ? Condition::Test::Equal : Condition::Test::AtLeast,
          value};
}

// A missing field counts as an empty list, so files may leave out any field read through here.
std::vector<TableRow> OptionalRows(const TableRow& row, std::string_view field) {
  return row.Has(field) ? row[field].Rows() : std::vector<TableRow>();
}

std::vector<Condition> ReadConditions(const StateMachine& machine, const TableRow& row) {
  std::vector<Condition> conditions;
  for (const TableRow& text : OptionalRows(row, "when")) conditions.push_back(ReadCondition(machine, text));
  return conditions;
}

// States must all be listed in the machine already, since "to" and "except" are resolved here.
std::vector<StateMachine::Transition> ReadTransitions(const StateMachine& machine, const std::vector<TableRow>& rows) {
  std::vector<StateMachine::Transition> transitions;
  for (const TableRow& row : rows) {
    transitions.push_back({.to = ReadState(machine, row["to"]),
                           .conditions = ReadConditions(machine, row),
                           .after = row.FloatOr("after", 0),
                           .blend = row.FloatOr("blend", kDefaultBlend)});
    for (const TableRow& name : OptionalRows(row, "except")) {
      transitions.back().except.push_back(ReadState(machine, name));
    }
  }
  return transitions;
}

// A plain string is a leaf, whose `parameter` stays -1. Otherwise "by" names the parameter and
// each entry of "clips" is read the same way, so choices can nest.
StateMachine::ClipChoice ReadClipChoice(const StateMachine& machine, const TableRow& row) {
  if (row.Raw().IsString()) return {.clip = row.Text()};
  StateMachine::ClipChoice choice{.parameter = ReadParameter(machine, row["by"].Text(), row["by"])};
  for (const TableRow& option : row["clips"].Rows()) choice.options.push_back(ReadClipChoice(machine, option));
  // Ensures that a choice by parameter has at least one option to pick.
  if (choice.options.empty()) row["clips"].Fail("is empty");
  return choice;
}

}  // namespace

const StateMachine& StateMachine::Load(std::string_view path) {
  auto& machines = Service<LoadedMachines>().byPath;
  // A path is read from disk on its first request only; later calls share the same machine.
  if (const auto found = machines.find(path); found != machines.end()) return found->second;
  return machines.emplace(path, TableRow::Load(fmt::format("animation/{}.json", path))).first->second;
}

StateMachine::StateMachine(const TableRow& file) {
  for (const TableRow& row : file["parameters"].Rows()) {
    parameters.push_back({row["name"].Text(), row["kind"].Enum<Kind>(kKindNames), row.FloatOr("initial", 0)});
  }

  const std::vector<TableRow> rows = file["states"].Rows();
  if (rows.empty()) file["states"].Fail("is empty");
  for (const TableRow& row : rows) {
    // Only earlier states are in the list at this point, so the second use of a name is the one
    // reported.
    if (FindState(row["name"].Text()) >= 0) row["name"].Fail("is used twice");
    states.push_back({.name = row["name"].Text(),
                      .clip = ReadClipChoice(*this, row["clip"]),
                      .loop = row.BoolOr("loop", false),
                      .locked = row.BoolOr("locked", false)});
  }
  // A second pass, because a transition may lead to a state listed further down. `states[i]` still
  // matches `rows[i]`, as the first pass added one state for each row.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    states[i].transitions = ReadTransitions(*this, OptionalRows(rows[i], "transitions"));
  }
  fromAnyState = ReadTransitions(*this, OptionalRows(file, "fromAnyState"));
  for (const TableRow& row : OptionalRows(file, "variants")) {
    variants.push_back({row["suffix"].Text(), ReadConditions(*this, row)});
  }
}

int StateMachine::FindParameter(std::string_view name) const { return IndexByName(parameters, name); }

int StateMachine::FindState(std::string_view name) const { return IndexByName(states, name); }

}  // namespace engine
