// What the loaders of the shipped tables share: the roster, read once, and rows that are numbered by their place.
#pragma once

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

/// The roster's tag of that name.
int ReadTag(const TableRow& field);

}  // namespace brawlora::Tables
