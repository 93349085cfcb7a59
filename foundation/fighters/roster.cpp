/*
 * Reads the roster table into its lists of fighters, and turns a look into the colours and picture
 * paths it is drawn with. `Roster::Get` gives the shared roster, whose constructor reads each list
 * through `ReadList`, which leaves the drawing part of a row to `ReadLook`. Ids, slots and roles
 * are checked against their place in a list, so order matters in the file as well as in the arrays
 * here. The portrait and skin code then call `ForPieces` and `PiecePath`.
 */
#include "foundation/fighters/roster.h"

#include <fmt/core.h>

#include "engine/core/service.h"
#include "engine/services/table.h"

namespace brawlora {

namespace {

// In the order of `PieceSlot`, whose values index this array. A new slot needs its name at the
// same place; the compiler accepts a list that is too short and leaves the last names empty.
constexpr std::array<std::string_view, kPieceSlotCount> kSlotNames = {"halo",   "back",  "cape",   "tail",     "crest",
                                                                      "sleeve", "hand",  "weapon", "shoulder", "foot",
                                                                      "shin",   "torso", "head",   "collar",   "bust"};
// A look that lacks one of these is refused. Any other slot may be left out, and drawing then
// skips it.
constexpr std::array kRequiredSlots = {PieceSlot::Head, PieceSlot::Torso, PieceSlot::Hand, PieceSlot::Foot,
                                       PieceSlot::Bust};
constexpr std::array<std::string_view, 3> kAllyRoleNames = {"heroCutIn", "enemyCutIn", "partner"};
constexpr int kLastButtonSkin = 5;

struct PaletteRole {
  std::string_view name;
  // A pointer to the member, so that one table serves both to read the colours in `ReadLook` and
  // to shade them in `ForPieces`.
  Color FighterPalette::* color;
};
constexpr std::array<PaletteRole, 7> kPaletteRoles = {{{"main", &FighterPalette::main},
                                                       {"trim", &FighterPalette::trim},
                                                       {"accent", &FighterPalette::accent},
                                                       {"eye", &FighterPalette::eye},
                                                       {"skin", &FighterPalette::skin},
                                                       {"legs", &FighterPalette::legs},
                                                       {"hair", &FighterPalette::hair}}};

struct Shade {
  std::string_view suffix;
  Color toward;
  // How far the colour moves to `toward`. At 0 it stays as it is, which gives the plain name its
  // own colour.
  float share;
};
constexpr Color kShadowTone = Color::Hex(0x1A0C45);
constexpr std::array<Shade, 5> kShades = {{{"", kWhite, 0},
                                           {"-pale", kWhite, 0.7f},
                                           {"-light", kWhite, 0.35f},
                                           {"-dark", kShadowTone, 0.35f},
                                           {"-deep", kShadowTone, 0.65f}}};

FighterLook ReadLook(const TableRow& row, bool isApe) {
  FighterLook look{.build = row["build"].Float(0.5f, 3), .scale = row["scale"].Float(0.5f, 2), .isApe = isApe};
  for (const auto& [slot, piece] : row["pieces"].Fields()) {
    const auto found = std::ranges::find(kSlotNames, slot);
    if (found == kSlotNames.end()) piece.Fail("is no slot");
    // The place of the name is the index of the slot: "cape" stands third, so its piece goes to
    // `pieces[2]`.
    look.pieces[std::size_t(found - kSlotNames.begin())] = piece.Text();
  }
  for (const PieceSlot slot : kRequiredSlots) {
    if (!look.Has(slot)) row["pieces"].Fail(fmt::format("lack a {}", kSlotNames[std::size_t(slot)]));
  }
  const TableRow palette = row["palette"];
  for (const PaletteRole& role : kPaletteRoles) look.palette.*role.color = palette[role.name].Colour();
  return look;
}

std::vector<RosterEntry> ReadList(const TableRow& file, std::string_view list) {
  const std::vector<std::string> tags = file["tags"].Texts();
  const std::vector<std::string_view> tagNames(tags.begin(), tags.end());
  // Counted from the raw rows, because the heroes are read before the list of apes exists. With
  // four apes, `apeSkin` may run from 0 to 3.
  const int lastApe = int(file["apes"].Rows().size()) - 1;

  std::vector<RosterEntry> entries;
  for (const TableRow& row : file[list].Rows()) {
    // The id must equal the row's place in its own list, so the third row must hold 2, and an id
    // can serve as an index.
    const int id = int(entries.size());
    const auto kind = ReadEnum<Characters>(row["kind"]);
    // The kind alone decides whether the look is an ape's, whichever list the row stands in.
    entries.push_back({.id = row["id"].Int(id, id),
                       .name = row["name"].Text(),
                       .family = row["family"].Text(),
                       .kind = kind,
                       .rank = ReadEnum<RankID>(row["rank"]),
                       .kiColor = ReadEnum<TypeColorKI>(row["kiColor"]),
                       .buttonSkin = row["buttonSkin"].Int(0, kLastButtonSkin),
                       .apeSkin = row["apeSkin"].Int(0, lastApe),
                       .look = ReadLook(row["look"], kind == Characters::Gorvan)});
    for (const TableRow& tag : row["tags"].Rows()) entries.back().tags.push_back(tag.IndexIn(tagNames));
  }
  if (entries.empty()) file[list].Fail("is empty");
  return entries;
}

}  // namespace

// Seven roles in five shades make 35 named colours, such as "main", "main-pale" and "hair-deep".
Palette FighterPalette::ForPieces() const {
  Palette palette;
  for (const PaletteRole& role : kPaletteRoles) {
    for (const Shade& shade : kShades) {
      palette.emplace_back(std::string(role.name).append(shade.suffix),
                           Mix(this->*role.color, shade.toward, shade.share));
    }
  }
  return palette;
}

// A piece "long" in the cape slot gives "fighters/cape/long". An empty slot would give a path
// without a picture name, so callers ask `Has` first.
std::string FighterLook::PiecePath(PieceSlot slot) const {
  return fmt::format("fighters/{}/{}", kSlotNames[std::size_t(slot)], pieces[std::size_t(slot)]);
}

const Roster& Roster::Get() { return Service<Roster>(); }

Roster::Roster() : Roster(TableRow::Load("tables/roster.json")) {}

Roster::Roster(const TableRow& file)
    : tags(file["tags"].Texts()),
      heroes(ReadList(file, "heroes")),
      humans(ReadList(file, "humans")),
      enemies(ReadList(file, "enemies")),
      apes(ReadList(file, "apes")),
      allies(ReadList(file, "allies")) {
  // The allies must be as many as the role names and in the same order, so the first row has to be
  // "heroCutIn". A role's number is thus also its index in `allies`.
  int role = 0;
  for (const TableRow& row : file["allies"].Rows(int(kAllyRoleNames.size()))) {
    if (row["role"].IndexIn(kAllyRoleNames) != role++) row["role"].Fail("is out of order");
  }
}

}  // namespace brawlora
