/*
 * Writes typed values into the game's store and lets commands read and check what the game holds.
 * AssignToStore splits an assignment into key, kind and value, and ReadValue picks the type by the
 * kind. Expect looks a name up in the store or, through Playtest::Do, in the answers of other
 * commands; then Holds compares that JSON value with the text as written.
 */
#include <fmt/core.h>

#include <charconv>
#include <limits>

#include "engine/services/store.h"
#include "tools/playtest/commands.h"

namespace brawlora {
namespace {

template <class T>
std::optional<Store::Value> ReadNumber(std::string_view text) {
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be the number: 12 is read, while 12x, 3.5 as an int and an empty text are
  // refused, as is a number that T cannot hold.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::optional<Store::Value> ReadValue(std::string_view kind, std::string_view text) {
  if (kind == "int") return ReadNumber<int>(text);
  if (kind == "float") return ReadNumber<float>(text);
  if (kind == "double") return ReadNumber<double>(text);
  if (kind == "ulong") return ReadNumber<std::uint64_t>(text);
  if (kind == "text") return std::string(text);
  if (kind == "bool" && (text == "true" || text == "1")) return true;
  if (kind == "bool" && (text == "false" || text == "0")) return false;
  return std::nullopt;
}

Json StoredValue(std::string_view key) {
  const Store::Value* stored = Prefs().Find(key);
  if (!stored) return {};
  return std::visit(
      []<class T>(const T& value) {
        if constexpr (std::is_same_v<T, std::uint64_t>) {
          // Values from 9223372036854775808 up do not fit a signed 64-bit integer and become
          // doubles, which can round them.
          return std::in_range<std::int64_t>(value) ? Json(std::int64_t(value)) : Json(double(value));
        } else {
          return Json(value);
        }
      },
      *stored);
}

/// A key of the store, else a field of `match` ("hero.ki") or of `screen`. Null when it is none of them.
Json LookUp(Playtest& game, std::string_view what) {
  if (Prefs().HasKey(what)) return StoredValue(what);
  const std::size_t dot = what.find('.');
  for (const char* command : {"match", "screen"}) {
    const Json answer = game.Do(command);
    // The name is cut at its first dot: hero.ki takes the field hero, then ki in it. Without a
    // dot, substr(0, npos) is the whole name. A command that fails or lacks the field passes the
    // search on to the next.
    const Json& field = answer[what.substr(0, dot)];
    if (answer["ok"].AsBool() && !field.IsNull()) return dot == what.npos ? field : field[what.substr(dot + 1)];
  }
  return {};
}

bool AreEqual(const Json& actual, const std::string& written) {
  // Text that does not parse as JSON stands for itself. A written 5 matches the number 5 and, by
  // the last comparison below, also the stored text "5".
  const Json wanted = Json::Parse(written).value_or(Json(written));
  if (actual.IsNumber() && wanted.IsNumber()) return actual.AsDouble() == wanted.AsDouble();
  return actual == wanted || actual == Json(written);
}

bool Holds(const Json& actual, std::string_view relation, const std::string& written) {
  if (relation == "==" || relation == "=") return AreEqual(actual, written);
  if (relation == "!=") return !AreEqual(actual, written);
  if (relation == "has" || relation == "lacks") {
    const bool has = std::ranges::any_of(actual.Items(), [&](const Json& item) { return AreEqual(item, written); });
    // Neither has nor lacks holds for a value that is no list, so lacks cannot succeed on a
    // missing one.
    return actual.IsArray() && has == (relation == "has");
  }
  // What is no number stands in no order.
  const double left = actual.AsDouble(std::numeric_limits<double>::quiet_NaN());
  if (relation == "<") return left < Arguments(written).Number();
  if (relation == "<=") return left <= Arguments(written).Number();
  if (relation == ">") return left > Arguments(written).Number();
  if (relation == ">=") return left >= Arguments(written).Number();
  throw CommandFailure(fmt::format("\"{}\" is not one of == != < <= > >= has lacks", relation));
}

void Get(Playtest&, Arguments& arguments, Json& answer) { answer.Set("value", StoredValue(arguments.Word())); }

void Expect(Playtest& game, Arguments& arguments, Json& answer) {
  const std::string what = arguments.Word();
  const std::string relation = arguments.Word();
  const std::string written = arguments.Rest();
  const Json actual = LookUp(game, what);
  if (!Holds(actual, relation, written)) {
    throw CommandFailure(fmt::format("expected {} {} {}, but it is {}", what, relation, written, actual.Dump()));
  }
  answer.Set("value", actual);
}

}  // namespace

void AssignToStore(std::string_view assignment) {
  const std::size_t equals = assignment.find('=');
  // The search starts at the equals sign, so a key may contain a colon, and so may a text:
  // a:b=text:c:d stores c:d under a:b. Without an equals sign this finds nothing either.
  const std::size_t colon = assignment.find(':', equals);
  std::optional<Store::Value> value;
  if (equals > 0 && colon != assignment.npos) {
    value = ReadValue(assignment.substr(equals + 1, colon - equals - 1), assignment.substr(colon + 1));
  }
  if (!value) {
    throw InputError(
        fmt::format("--set {}: write KEY=KIND:VALUE, with int, bool, float, double, ulong or text", assignment));
  }
  Prefs().Set(assignment.substr(0, equals), std::move(*value));
}

Commands StoreCommands() { return {{"get", "KEY", Get}, {"expect", "WHAT OP VALUE...", Expect}}; }

}  // namespace brawlora
