// Strict reading of the game's own JSON data. Anything missing, mistyped or out of range throws an `InputError` that
// names the file, the row and the field:
//
//   for (const TableRow& row : TableRow::Load("tables/souls.json")["tiers"].Rows()) {
//     tiers.push_back({.price = row["price"].Int(1), .soul = row["soul"].Enum<SoulsID>(kSoulNames)});
//   }
#pragma once

#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/services/json.h"

namespace engine {

/// A place in a loaded file: the whole of it, a row or a field.
class TableRow {
 public:
  /// By its path under the resources.
  static TableRow Load(std::string_view path);
  static TableRow Parse(std::string_view text, std::string fileName);

  bool Has(std::string_view field) const { return value_->Has(field); }
  TableRow operator[](std::string_view field) const;
  /// The items of an array, which must number `count` when that is given.
  std::vector<TableRow> Rows(int count = -1) const;
  /// The members of an object.
  std::vector<std::pair<std::string, TableRow>> Fields() const;

  bool Bool() const;
  int Int(int least = std::numeric_limits<int>::min(), int most = std::numeric_limits<int>::max()) const;
  std::int64_t Int64() const;
  float Float(float least = std::numeric_limits<float>::lowest(), float most = std::numeric_limits<float>::max()) const;
  double Double() const;
  std::string Text() const;
  /// Written as [x, y].
  Vec2 Point() const;
  /// Written as "#RRGGBB" or "#RRGGBBAA".
  Color Colour() const;
  std::vector<int> Ints(int count = -1) const;
  std::vector<float> Floats(int count = -1) const;
  std::vector<std::string> Texts(int count = -1) const;

  /// The position of this text among `names`.
  int IndexIn(std::span<const std::string_view> names) const;
  template <class E>
  E Enum(std::span<const std::string_view> names) const {
    return static_cast<E>(IndexIn(names));
  }

  /// For optional fields.
  bool BoolOr(std::string_view field, bool fallback) const;
  int IntOr(std::string_view field, int fallback) const;
  float FloatOr(std::string_view field, float fallback) const;
  std::string TextOr(std::string_view field, std::string fallback) const;

  const Json& Raw() const { return *value_; }
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct File;
  TableRow(std::shared_ptr<const File> file, const Json& value) : file_(std::move(file)), value_(&value) {}

  std::shared_ptr<const File> file_;
  const Json* value_;
};

}  // namespace engine
