/*
 * Keeps the roster file together with an index of its tag names, and gives the table loaders their
 * strict checks on row numbers and field names.
 */
#include "foundation/data/table_files.h"

#include <algorithm>

#include "engine/core/service.h"

namespace brawlora::Tables {
namespace {

struct RosterFile {
  TableRow root = TableRow::Load("tables/roster.json");
  std::vector<std::string> tags = root["tags"].Texts();
  // These views point into the strings of `tags`, so `tags` must be declared first and stay
  // unchanged.
  std::vector<std::string_view> tagNames{tags.begin(), tags.end()};
};

}  // namespace

const TableRow& Roster() { return Service<RosterFile>().root; }

std::vector<TableRow> NumberedRows(const TableRow& list, int count, std::string_view idField, int firstId) {
  std::vector<TableRow> rows = list.Rows(count);
  for (int id = firstId; const TableRow& row : rows) {
    // Called for its check alone: with a `firstId` of 1, the third row must hold 3.
    row[idField].Int(id, id);
    ++id;
  }
  return rows;
}

void OnlyFields(const TableRow& row, std::initializer_list<std::string_view> known) {
  for (const auto& [name, value] : row.Fields()) {
    if (std::ranges::find(known, name) == known.end()) value.Fail("is no field of this table");
  }
}

int ReadTag(const TableRow& field) { return field.IndexIn(Service<RosterFile>().tagNames); }

}  // namespace brawlora::Tables
