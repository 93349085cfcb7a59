#include "menus/profile/nations.h"

#include <string>
#include <vector>

#include "engine/services/table.h"

namespace brawlora::Nations {
namespace {

/// The row that stands for no nation in particular. Its flag is our own, as no country's would do.
constexpr const char* kGlobalCode = "global";
constexpr const char* kGlobalFlag = "icons/world_flag";

/// The two-letter codes by row: a nation's flag is "flags/<code>" and its name the caption "nations.<code>".
const std::vector<std::string>& Codes() {
  static const std::vector<std::string> codes = [] {
    std::vector<std::string> list;
    const TableRow file = TableRow::Load("tables/nations.json");
    for (const TableRow& row : file.Rows()) {
      std::string code = row["code"].Text();
      const bool isGlobal = list.empty();
      if (isGlobal != (code == kGlobalCode)) row["code"].Fail("the first row, and it alone, is \"global\"");
      list.push_back(std::move(code));
    }
    return list;
  }();
  return codes;
}

}  // namespace

int Count() { return static_cast<int>(Codes().size()); }

int Checked(int id) { return id >= 0 && id < Count() ? id : 0; }

Caption Name(int id) { return Caption{"nations." + Codes()[Checked(id)]}; }

Picture Flag(int id) {
  const int row = Checked(id);
  return row == 0 ? Picture(kGlobalFlag) : Picture("flags/" + Codes()[row]);
}

}  // namespace brawlora::Nations
