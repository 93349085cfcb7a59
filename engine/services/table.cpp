/*
 * Walks parsed JSON and turns its values into typed results or an `InputError`. `Load` and `Parse`
 * make the root row; `operator[]`, `Rows` and `Fields` step down to further rows, and the typed
 * readers check the kind before they convert. A row is a pointer into the tree plus shared
 * ownership of the whole file, so it may outlive the row it came from. `Fail` works out the place
 * for the message.
 */
#include "engine/services/table.h"

#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/services/resources.h"

namespace engine {

struct TableRow::File {
  std::string name;
  Json root;
};

namespace {

/// The way from `from` down to `target`, such as ", heroes, row 3, maxHp". Worked out only when there is an error.
std::optional<std::string> PathTo(const Json& from, const Json* target) {
  // Nodes are matched by address, not by content, so an equal value elsewhere in the file cannot
  // be mistaken for the target.
  if (&from == target) return "";
  for (const auto& [key, member] : from.Entries()) {
    if (const auto rest = PathTo(member, target)) return fmt::format(", {}{}", key, *rest);
  }
  for (std::size_t i = 0; i < from.Items().size(); ++i) {
    if (const auto rest = PathTo(from.Items()[i], target)) return fmt::format(", row {}{}", i, *rest);
  }
  return std::nullopt;
}

template <class Read>
auto ReadAll(const std::vector<TableRow>& rows, Read read) {
  // `decltype` does not run `read`, so an empty list is fine here and gives an empty result.
  std::vector<decltype(read(rows.front()))> values;
  values.reserve(rows.size());
  for (const TableRow& row : rows) values.push_back(read(row));
  return values;
}

}  // namespace

TableRow TableRow::Load(std::string_view path) { return Parse(Resources::Read(path), std::string(path)); }

TableRow TableRow::Parse(std::string_view text, std::string fileName) {
  std::string error;
  auto root = Json::Parse(text, &error);
  if (!root) throw InputError(fmt::format("{}: {}", fileName, error));
  // The tree moves to its final place on the heap before a row points at `file->root`; a pointer
  // to the local `root` would dangle.
  const auto file = std::make_shared<const File>(File{std::move(fileName), std::move(*root)});
  return {file, file->root};
}

void TableRow::Fail(std::string_view problem) const {
  // For a price of 0 where at least 1 is asked, the message can read "tables/souls.json, tiers,
  // row 0, price: 0 is outside 1 to 2147483647". Rows count from 0.
  throw InputError(fmt::format("{}{}: {}", file_->name, PathTo(file_->root, value_).value_or(""), problem));
}

TableRow TableRow::operator[](std::string_view field) const {
  const Json& member = (*value_)[field];
  // A null counts as missing only when `Has` denies the field too.
  if (member.IsNull() && !Has(field)) Fail(fmt::format("the field \"{}\" is missing", field));
  return {file_, member};
}

std::vector<TableRow> TableRow::Rows(int count) const {
  if (!value_->IsArray()) Fail("must be a list");
  if (count >= 0 && std::ssize(value_->Items()) != count) Fail(fmt::format("must have {} entries", count));
  std::vector<TableRow> rows;
  rows.reserve(value_->Items().size());
  for (const Json& item : value_->Items()) rows.push_back({file_, item});
  return rows;
}

std::vector<std::pair<std::string, TableRow>> TableRow::Fields() const {
  if (!value_->IsObject()) Fail("must be an object");
  std::vector<std::pair<std::string, TableRow>> fields;
  for (const auto& [key, member] : value_->Entries()) fields.emplace_back(key, TableRow(file_, member));
  return fields;
}

bool TableRow::Bool() const {
  if (!value_->IsBool()) Fail("must be true or false");
  return value_->AsBool();
}

int TableRow::Int(int least, int most) const {
  // Read in 64 bits first, so that 4294967297 fails the range check rather than wrapping to 1.
  const std::int64_t value = Int64();
  if (value < least || value > most) Fail(fmt::format("{} is outside {} to {}", value, least, most));
  return static_cast<int>(value);
}

std::int64_t TableRow::Int64() const {
  if (!value_->IsInteger()) Fail("must be a whole number");
  return value_->AsInt64();
}

float TableRow::Float(float least, float most) const {
  if (!value_->IsNumber()) Fail("must be a number");
  const float value = value_->AsFloat();
  if (value < least || value > most) Fail(fmt::format("{} is outside {} to {}", value, least, most));
  return value;
}

double TableRow::Double() const {
  if (!value_->IsNumber()) Fail("must be a number");
  return value_->AsDouble();
}

std::string TableRow::Text() const {
  if (!value_->IsString()) Fail("must be a text");
  return value_->AsString();
}

Vec2 TableRow::Point() const {
  const std::vector<float> xy = Floats(2);
  return {xy[0], xy[1]};
}

Color TableRow::Colour() const {
  const auto color = Color::Parse(Text());
  if (!color) Fail("must be a colour such as \"#35E6FF\"");
  return *color;
}

std::vector<int> TableRow::Ints(int count) const {
  return ReadAll(Rows(count), [](const TableRow& row) { return row.Int(); });
}

std::vector<float> TableRow::Floats(int count) const {
  return ReadAll(Rows(count), [](const TableRow& row) { return row.Float(); });
}

std::vector<std::string> TableRow::Texts(int count) const {
  return ReadAll(Rows(count), [](const TableRow& row) { return row.Text(); });
}

int TableRow::IndexIn(std::span<const std::string_view> names) const {
  const std::string text = Text();
  // The first match wins. `Enum` casts this position, so the names must stand in the order of
  // enumerators numbered from 0.
  const auto found = std::ranges::find(names, text);
  if (found == names.end()) Fail(fmt::format("\"{}\" is not a known name", text));
  return static_cast<int>(found - names.begin());
}

bool TableRow::BoolOr(std::string_view field, bool fallback) const {
  // The fallback covers absence only: a field that is there with the wrong kind still throws. The
  // same holds for the other `Or` readers.
  return Has(field) ? (*this)[field].Bool() : fallback;
}

int TableRow::IntOr(std::string_view field, int fallback) const { return Has(field) ? (*this)[field].Int() : fallback; }

float TableRow::FloatOr(std::string_view field, float fallback) const {
  return Has(field) ? (*this)[field].Float() : fallback;
}

std::string TableRow::TextOr(std::string_view field, std::string fallback) const {
  return Has(field) ? (*this)[field].Text() : std::move(fallback);
}

}  // namespace engine
