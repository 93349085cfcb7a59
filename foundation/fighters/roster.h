// Who each fighter is and how it looks: the rows of "tables/roster.json". Every screen and the fight take a fighter's
// look from here, so that they all agree.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/draw/picture.h"
#include "foundation/data/enums.h"
#include "foundation/prelude.h"

namespace engine {
class TableRow;
}

namespace brawlora {

/// The places on a fighter where a piece of art can go.
enum class PieceSlot {
  Halo,
  Back,
  Cape,
  Tail,
  Crest,
  Sleeve,
  Hand,
  Weapon,
  Shoulder,
  Foot,
  Shin,
  Torso,
  Head,
  Collar,
  Bust
};
constexpr int kPieceSlotCount = int(PieceSlot::Bust) + 1;

struct FighterPalette {
  Color main, trim, accent, eye, skin, legs, hair;

  /// The colours and their shades, under the names that the pieces use.
  Palette ForPieces() const;
};

struct FighterLook {
  /// By slot; empty where the fighter wears nothing.
  std::array<std::string, kPieceSlotCount> pieces;
  FighterPalette palette;
  /// The thickness of the limbs and the size of the whole figure, 1 for an average fighter.
  float build = 1;
  float scale = 1;
  /// It has the giant ape's proportions.
  bool isApe = false;

  bool Has(PieceSlot slot) const { return !pieces[std::size_t(slot)].empty(); }
  /// Under "art/". A hand's two files add "_fist" and "_open" to it.
  std::string PiecePath(PieceSlot slot) const;
};

struct RosterEntry {
  int id = 0;
  /// The name shown, and that of the fighter of which this is a form.
  std::string name;
  std::string family;
  Characters kind{};
  RankID rank{};
  TypeColorKI kiColor{};
  /// Positions in `Roster::tags`.
  std::vector<int> tags;
  /// The icon set of its skill buttons, and the row of `Roster::apes` that it turns into.
  int buttonSkin = 0;
  int apeSkin = 0;
  FighterLook look;
};

enum class AllyRole { HeroCutIn, EnemyCutIn, Partner };

struct Roster {
  /// Loaded on first use.
  static const Roster& Get();
  Roster();
  explicit Roster(const TableRow& file);

  /// An id outside the list gives its first row, so that a stored or received id is always safe to show.
  const RosterEntry& Hero(int id) const { return RowOf(heroes, id); }
  const RosterEntry& Human(int id) const { return RowOf(humans, id); }
  const RosterEntry& Enemy(int id) const { return RowOf(enemies, id); }
  const RosterEntry& Ape(int skin) const { return RowOf(apes, skin); }
  const RosterEntry& Ally(AllyRole role) const { return allies[std::size_t(role)]; }

  std::vector<std::string> tags;
  /// Each by id. `humans` stand in for the heroes in the review presentation.
  std::vector<RosterEntry> heroes;
  std::vector<RosterEntry> humans;
  std::vector<RosterEntry> enemies;
  std::vector<RosterEntry> apes;
  /// By role.
  std::vector<RosterEntry> allies;

 private:
  static const RosterEntry& RowOf(const std::vector<RosterEntry>& list, int id) {
    return list[id >= 0 && id < int(list.size()) ? std::size_t(id) : 0];
  }
};

}  // namespace brawlora
