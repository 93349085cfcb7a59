// JSON values whose objects keep their keys in order. Reading never fails: a missing member or a wrong type gives a
// null value or the fallback, which suits replies from a server. For the game's own tables see `TableRow`.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Json {
 public:
  using Array = std::vector<Json>;
  using Members = std::vector<std::pair<std::string, Json>>;

  Json() = default;
  Json(bool value) : value_(value) {}
  Json(int value) : value_(std::int64_t{value}) {}
  Json(std::int64_t value) : value_(value) {}
  /// Written with the fewest digits that read back as the same float.
  Json(float value);
  Json(double value) : value_(value) {}
  Json(std::string value) : value_(std::move(value)) {}
  Json(std::string_view value) : value_(std::string(value)) {}
  Json(const char* value) : value_(std::string(value)) {}
  /// `Json::Object({{"level", 3}, {"mode", "Story"}})`.
  static Json Object(Members members = {});
  static Json List(Array items = {});

  /// Absent when the text is not JSON or is nested absurdly deep; `error` then says why.
  static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
  /// Compact, with no spaces. Bytes that are not UTF-8 are replaced.
  std::string Dump() const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsBool() const { return std::holds_alternative<bool>(value_); }
  bool IsInteger() const { return std::holds_alternative<std::int64_t>(value_); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value_); }
  bool IsString() const { return std::holds_alternative<std::string>(value_); }
  bool IsArray() const { return std::holds_alternative<Array>(value_); }
  bool IsObject() const { return std::holds_alternative<Members>(value_); }

  bool AsBool(bool fallback = false) const;
  /// The integer forms drop a fraction and saturate.
  int AsInt(int fallback = 0) const;
  std::int64_t AsInt64(std::int64_t fallback = 0) const;
  float AsFloat(float fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  std::string AsString(std::string fallback = {}) const;

  /// Empty unless this is an array, or an object.
  std::span<const Json> Items() const;
  std::span<const std::pair<std::string, Json>> Entries() const;
  bool Has(std::string_view key) const;
  const Json& operator[](std::string_view key) const;

  /// Replaces or appends a member. A value that is not an object becomes one.
  Json& Set(std::string_view key, Json value);
  /// Appends an item. A value that is not an array becomes one.
  Json& Push(Json item);

  bool operator==(const Json& other) const;

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> value_;
};

}  // namespace engine
