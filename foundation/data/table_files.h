// What the loaders of the shipped tables share: the roster, read once, and rows that are numbered by their place.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/services/table.h"
#include "foundation/prelude.h"

namespace brawlora::Tables {

/// tables/roster.json: who each fighter is.
const TableRow& Roster();

/// The rows of a list, `count` of them when that is given, whose field `idField` counts up from `firstId`.
std::vector<TableRow> NumberedRows(const TableRow& list, int count = -1, std::string_view idField = "id",
                                   int firstId = 0);

/// Fails on a field of the row that is none of `known`. An optional field that is misspelt would otherwise be dropped
/// without a word, and its default taken.
void OnlyFields(const TableRow& row, std::initializer_list<std::string_view> known);

/// The roster's tag of that name.
int ReadTag(const TableRow& field);

}  // namespace brawlora::Tables
