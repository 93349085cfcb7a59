/*
 * Turns the arena table into the structures that the drawing code reads. The constructor of
 * `ArenaTable` passes each row's fields to small readers, which report a bad value through `Fail`
 * on the very field that holds it. `Arenas` then hands out the one shared list by reference.
 */
#include "battle/arena/arena_table.h"

#include "engine/core/service.h"
#include "engine/services/resources.h"
#include "engine/services/table.h"

namespace brawlora {
namespace {

Picture ReadPicture(const TableRow& field) {
  constexpr std::string_view kFolder = "art/";
  const std::string path = field.Text();
  if (!path.starts_with(kFolder) || !Resources::Locate(path)) field.Fail("is no file under art/");
  // Drops the folder and the extension: "art/hud/moon.png" becomes "hud/moon", the form in which
  // pictures are named.
  return Picture(path.substr(kFolder.size(), path.rfind('.') - kFolder.size()));
}

ArenaGradient ReadGradient(const TableRow& row) {
  ArenaGradient gradient{row["parallaxY"].Float(), {}};
  for (const TableRow& stop : row["stops"].Rows()) {
    const std::vector<TableRow> pair = stop.Rows(2);
    gradient.stops.push_back({pair[0].Float(), pair[1].Colour()});
  }
  // Drawing takes the first and last stop unasked, so there must be at least one.
  if (gradient.stops.empty()) row["stops"].Fail("is empty");
  return gradient;
}

ArenaLayer::Wave ReadWave(const TableRow& row, std::string_view field) {
  // A missing wave has size 0 and period 1, which means no motion and no division by zero.
  if (!row.Has(field)) return {};
  const std::vector<TableRow> pair = row[field].Rows(2);
  return {pair[0].Float(), pair[1].Float(0.1f)};
}

std::vector<ArenaLayer> ReadLayers(const TableRow& list) {
  std::vector<ArenaLayer> layers;
  for (const TableRow& row : list.Rows()) {
    // The four numbers are a corner, then width and height: -8, 1, 16, 4 spans (-8, 1) to (8, 5).
    const std::vector<float> rect = row["rect"].Floats(4);
    layers.push_back({.picture = ReadPicture(row["picture"]),
                      .rect = {{rect[0], rect[1]}, {rect[0] + rect[2], rect[1] + rect[3]}},
                      .parallax = {row["parallax"].Float(), row["parallaxY"].Float()},
                      .pixelsPerUnit = row["pixelsPerUnit"].Float(1),
                      .repeat = row.Has("repeat") ? row["repeat"].Float(1) : 0,
                      .drift = row.FloatOr("drift", 0),
                      .spin = row.FloatOr("spin", 0),
                      .bob = ReadWave(row, "bob"),
                      .pulse = ReadWave(row, "pulse")});
  }
  return layers;
}

ArenaSpecks ReadSpecks(const TableRow& row) {
  std::vector<Color> colours;
  for (const TableRow& colour : row["colours"].Rows()) colours.push_back(colour.Colour());
  if (colours.empty()) row["colours"].Fail("is empty");
  const Vec2 size = row["size"].Point();
  // The values go in by position, so their order must follow the fields of `ArenaSpecks`; `size`
  // holds the smallest radius, then the largest.
  return {row["count"].Int(0),      colours, size.x, size.y, row["velocity"].Point(), row["sway"].Float(),
          row.BoolOr("glow", false)};
}

struct ArenaTable {
  ArenaTable() {
    for (const TableRow& row : TableRow::Load("tables/arenas.json").Rows()) {
      rows.push_back({row["name"].Text(), row["title"].Text(), ReadPicture(row["thumbnail"]), ReadGradient(row["sky"]),
                      ReadGradient(row["ground"]), ReadLayers(row["far"]), ReadLayers(row["near"]),
                      ReadSpecks(row["particles"])});
    }
  }
  std::vector<ArenaData> rows;
};

}  // namespace

const std::vector<ArenaData>& Arenas() { return Service<ArenaTable>().rows; }

}  // namespace brawlora
