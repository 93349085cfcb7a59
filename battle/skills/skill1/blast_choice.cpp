/*
 * Turns a fighter kind and a hero id into a blast with one walk over a constant table. A match on
 * both wins at once, while the kind's own row is only remembered until the walk ends, so a hero's
 * row counts wherever it stands among its kind's. Template numbers pass through as they are,
 * `kDefaultBlast` included, for the caller to resolve.
 */
#include "battle/skills/skill1/blast_choice.h"

#include <array>

namespace brawlora {
namespace {

struct BlastRow {
  Characters kind;
  /// `kNoHero` for the kind's own row.
  int heroId;
  BlastChoice choice;
};

using enum Characters;
// A hero id counts only within its kind: Tibel with 35 finds no row of that id and gets
// {kDefaultBlast, 2}.
constexpr auto kBlastRows = std::to_array<BlastRow>({
    {Ardo, 35, {16, 2}},
    {Ardo, 37, {17, 18}},
    {Ardo, 52, {21, 18}},
    {Ardo, 56, {21, 18}},
    {Ardo, 57, {21, 18}},
    {Ardo, 73, {21, 18}},
    {Ardo, 82, {21, 18}},
    {Ardo, 87, {21, 18}},
    {Ardo, 54, {20, 2}},
    {Ardo, kNoHero, {kDefaultBlast, 2}},
    {Brevan, kNoHero, {1, 7}},
    {WolfGrey, kNoHero, {1, 7}},
    {WolfYellow, kNoHero, {1, 7}},
    {Tibel, 21, {13, 2}},
    {Tibel, kNoHero, {kDefaultBlast, 2}},
    {Corvek, kNoHero, {3, 12}},
    {Moltar, kNoHero, {4, 12}},
    {Quorrin, kNoHero, {9, 2}},
    {Trelix, kNoHero, {5, 8}},
    {Sarvi, kNoHero, {11, 10}},
    {Jorvik, 26, {7, 7}},
    {Jorvik, 64, {24, 12}},
    {Jorvik, kNoHero, {14, 7}},
    {BlackArdo, kNoHero, {8, 12}},
    {KidBrusk, 38, {18, 18}},
    {KidBrusk, kNoHero, {8, 8}},
    {Virex, kNoHero, {kDefaultBlast, 10}},
    {Haldr, 63, {23, 12}},
    {Haldr, kNoHero, {15, 10}},
    {Hexor, kNoHero, {6, 8}},
    {Imrel, kNoHero, {6, 8}},
    {Wendal, kNoHero, {12, 8}},
    {Cravos, kNoHero, {7, 7}},
    {Dremm, kNoHero, {0, 2}},
});

/// Pemba throws what Ardo throws.
Characters RowKind(Characters kind) { return kind == Pemba ? Ardo : kind; }

}  // namespace

std::optional<BlastChoice> BlastFor(Characters kind, int heroId) {
  // The swap comes before the search, so a row listed under Pemba would never match.
  const Characters rowKind = RowKind(kind);
  const BlastRow* kindRow = nullptr;
  for (const BlastRow& row : kBlastRows) {
    if (row.kind != rowKind) continue;
    if (row.heroId == heroId) return row.choice;
    // Jorvik with 26 returns {7, 7} above; with 5 the walk runs to the end and this row gives {14,
    // 7}.
    if (row.heroId == kNoHero) kindRow = &row;
  }
  if (!kindRow) return std::nullopt;
  return kindRow->choice;
}

}  // namespace brawlora
