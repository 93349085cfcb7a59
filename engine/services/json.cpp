/*
 * Turns JSON text into `Json` values and back, and gives lenient access to them. `Parse` lets the
 * library read the text and report events to a `Builder`, which keeps a stack of open containers
 * and attaches each finished value to the innermost one. `Dump` goes the other way, with `Write`
 * calling itself for each member and item. Reading a value as the wrong type gives the fallback or
 * something empty, while `Set` and `Push` turn the value into the container they need.
 */
#include "engine/services/json.h"

#include <fmt/core.h>

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace engine {
namespace {

/// Values are copied and destroyed recursively, so an unbounded depth would overflow the stack.
constexpr std::size_t kDeepestNesting = 64;

/// Builds the value straight from the parser's events.
class Builder final : public nlohmann::json::json_sax_t {
 public:
  Json result;
  std::string error;

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(std::int64_t value) override { return Add(value); }
  bool number_unsigned(std::uint64_t value) override {
    // Whole numbers above the signed range become doubles: 9223372036854775808, one past the
    // largest, is kept as 2^63.
    return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value)) : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string& /*text*/) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(binary_t& /*value*/) override { return false; }
  bool start_object(std::size_t /*count*/) override { return Open(true); }
  bool start_array(std::size_t /*count*/) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(std::string& name) override {
    // The null holds the place until `Add` or `Close` delivers the value. A repeated key gets a
    // second entry, and look-ups find the first.
    open_.back().members.emplace_back(std::move(name), Json());
    return true;
  }

  bool parse_error(std::size_t /*at*/, const std::string& /*token*/, const nlohmann::json::exception& what) override {
    error = what.what();
    // Cuts up to the first space; without one, `npos + 1` is 0 and nothing is cut.
    error.erase(0, error.find(' ') + 1);  // The library's own code for it.
    return false;
  }

 private:
  struct Container {
    bool isObject;
    Json::Members members{};
    Json::Array items{};
  };

  // A value goes to one of three places: the result when nothing is open, the member whose key
  // came last, or the end of the list.
  bool Add(Json value) {
    if (open_.empty()) {
      result = std::move(value);
    } else if (open_.back().isObject) {
      open_.back().members.back().second = std::move(value);
    } else {
      open_.back().items.push_back(std::move(value));
    }
    return true;
  }

  bool Open(bool isObject) {
    open_.push_back({isObject});
    // The 64th level is still accepted. At the 65th the false return stops the parser, and `Parse`
    // passes this text on.
    if (open_.size() > kDeepestNesting) error = "nested too deeply";
    return error.empty();
  }

  bool Close() {
    // The container must leave the stack before `Add` runs, or it would be added to itself instead
    // of to its parent.
    Container closed = std::move(open_.back());
    open_.pop_back();
    return Add(closed.isObject ? Json::Object(std::move(closed.members)) : Json::List(std::move(closed.items)));
  }

  std::vector<Container> open_;
};

std::string Scalar(const nlohmann::json& value) {
  // Broken UTF-8 is written as the replacement character, where the library's default would throw.
  // Infinities and NaN come out as null.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Write(const Json& value, std::string& out) {
  const char* separator = "";
  if (value.IsObject()) {
    out += '{';
    for (const auto& [key, member] : value.Entries()) {
      // The exchange yields nothing for the first member and a comma for each later one.
      out += std::exchange(separator, ",") + Scalar(key) + ':';
      Write(member, out);
    }
    out += '}';
  } else if (value.IsArray()) {
    out += '[';
    for (const Json& item : value.Items()) Write(item, out += std::exchange(separator, ","));
    out += ']';
  } else if (value.IsString()) {
    out += Scalar(value.AsString());
  } else if (value.IsNumber()) {
    out += value.IsInteger() ? Scalar(value.AsInt64()) : Scalar(value.AsDouble());
  } else {
    out += value.IsNull() ? "null" : Scalar(value.AsBool());
  }
}

}  // namespace

Json::Json(float value) {
  // Widening 0.1f directly would be written as 0.10000000149011612. Going through its shortest
  // text, "0.1", gives the double that is written as 0.1 again.
  const std::string shortest = fmt::format("{}", value);
  double widened = value;
  std::from_chars(shortest.data(), shortest.data() + shortest.size(), widened);
  value_ = widened;
}

Json Json::Object(Members members) {
  Json object;
  object.value_ = std::move(members);
  return object;
}

Json Json::List(Array items) {
  Json list;
  list.value_ = std::move(items);
  return list;
}

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
  Builder builder;
  if (nlohmann::json::sax_parse(text, &builder)) return std::move(builder.result);
  if (error) *error = builder.error;
  return std::nullopt;
}

std::string Json::Dump() const {
  std::string out;
  Write(*this, out);
  return out;
}

bool Json::AsBool(bool fallback) const { return IsBool() ? std::get<bool>(value_) : fallback; }

int Json::AsInt(int fallback) const { return TruncateToInt(AsDouble(fallback)); }

std::int64_t Json::AsInt64(std::int64_t fallback) const {
  // Integers are returned without passing through a double, which would round those beyond 2^53.
  if (IsInteger()) return std::get<std::int64_t>(value_);
  if (!IsNumber() || std::isnan(AsDouble())) return fallback;
  constexpr double kLimit = 0x1p63;
  // 2^63 is exact as a double but one too large for the result, so it is caught before the cast:
  // 1e19 gives the largest integer. The lower limit, -2^63, does fit, so `max` is enough there.
  if (AsDouble() >= kLimit) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(std::max(AsDouble(), -kLimit));
}

float Json::AsFloat(float fallback) const {
  constexpr double kLimit = std::numeric_limits<float>::max();
  // Converting a double beyond the range of a float is undefined, so 1e300 becomes the largest
  // float.
  return static_cast<float>(std::clamp(AsDouble(fallback), -kLimit, kLimit));
}

double Json::AsDouble(double fallback) const {
  if (IsInteger()) return static_cast<double>(std::get<std::int64_t>(value_));
  return IsNumber() ? std::get<double>(value_) : fallback;
}

std::string Json::AsString(std::string fallback) const {
  if (IsString()) return std::get<std::string>(value_);
  return fallback;
}

std::span<const Json> Json::Items() const {
  if (!IsArray()) return {};
  // The span looks into this value's own storage, so it must not be used after the value is
  // changed or destroyed.
  return std::get<Array>(value_);
}

std::span<const std::pair<std::string, Json>> Json::Entries() const {
  if (!IsObject()) return {};
  return std::get<Members>(value_);
}

bool Json::Has(std::string_view key) const {
  return std::ranges::any_of(Entries(), [&](const auto& entry) { return entry.first == key; });
}

const Json& Json::operator[](std::string_view key) const {
  for (const auto& [name, member] : Entries()) {
    if (name == key) return member;
  }
  // One lasting null serves each miss, so the reference stays valid and look-ups can be chained
  // through absent keys.
  static const Json kNull;
  return kNull;
}

Json& Json::Set(std::string_view key, Json value) {
  // Whatever else the value held is dropped. An existing key keeps its place in the order and gets
  // the new value.
  if (!IsObject()) value_ = Members();
  auto& members = std::get<Members>(value_);
  const auto found = std::ranges::find(members, key, &Members::value_type::first);
  if (found == members.end()) {
    members.emplace_back(key, std::move(value));
  } else {
    found->second = std::move(value);
  }
  return *this;
}

Json& Json::Push(Json item) {
  if (!IsArray()) value_ = Array();
  std::get<Array>(value_).push_back(std::move(item));
  return *this;
}

// Members are compared in order, and an integer 1 differs from a double 1.0 because they are held
// as different types.
bool Json::operator==(const Json& other) const { return value_ == other.value_; }

}  // namespace engine
