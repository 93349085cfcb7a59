// Checks that a shipped table refuses the rows the game could not honour. Each fault is one edit of the shipped text;
// loaded with it, the table must stop with an error that names its file and says what is wrong:
//
//   ExpectRefused<FlashSaleTable>(FlashSaleTable::kFile, "flash_sale.json",
//                                 {{R"("levelPoint": 40,)", R"("levelPoint": 15,)", "must rise"}});
#pragma once

#include <gtest/gtest.h>

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/services/resources.h"
#include "engine/services/table.h"
#include "foundation/prelude.h"

namespace brawlora {

struct TableFault {
  /// Text of the shipped file, whose first appearance is replaced.
  std::string_view from;
  std::string_view to;
  /// Words that the error must hold.
  std::string_view says;
};

/// The error that loading `shipped` with its first `from` replaced by `to` brings, or "no error".
template <typename Table>
std::string ErrorOfEdit(const std::string& shipped, const std::string& fileName, std::string_view from,
                        std::string_view to) {
  std::string text = shipped;
  const std::size_t at = text.find(from);
  if (at == std::string::npos) return "the fixture is not in the file";
  text.replace(at, from.size(), to);
  try {
    Table table(TableRow::Parse(text, fileName));
  } catch (const InputError& error) {
    return error.what();
  }
  return "no error";
}

/// Expects the table at `path` to load as shipped, and each of `faults` to be refused with an error naming `fileName`.
template <typename Table>
void ExpectRefused(std::string_view path, const std::string& fileName, const std::vector<TableFault>& faults,
                   std::source_location caller = std::source_location::current()) {
  const testing::ScopedTrace trace(caller.file_name(), static_cast<int>(caller.line()), fileName);
  const std::string shipped = Resources::Read(path);
  EXPECT_EQ(ErrorOfEdit<Table>(shipped, fileName, "", ""), "no error");
  for (const TableFault& fault : faults) {
    const std::string error = ErrorOfEdit<Table>(shipped, fileName, fault.from, fault.to);
    const auto holds = [&error](std::string_view words) { return error.find(words) != std::string::npos; };
    EXPECT_TRUE(holds(fault.says) && holds(fileName))
        << "with '" << fault.from << "' made '" << fault.to << "', the error should name " << fileName << " and say \""
        << fault.says << "\"; it is: " << error;
  }
}

}  // namespace brawlora
