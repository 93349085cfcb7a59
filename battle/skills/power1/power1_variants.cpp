/*
 * Works out what a use fires by one lookup and one optional override: the kind's row from kKinds,
 * then the first row of kVariants whose kind and id list both match. Which id is looked for
 * depends on the side and on the row's VariantBy. The tables are fixed, but the picked hero, the
 * game mode and the opponent's hero are read from VariableSystem at every call, so two calls agree
 * only while those stay the same.
 */
#include "battle/skills/power1/power1_variants.h"

#include <algorithm>
#include <array>

#include "engine/core/error.h"
#include "foundation/player/variable_system.h"

namespace brawlora {
namespace {

using enum Characters;
using enum Power1Family;
using enum Power1Charge;

/// Templates of `GameManager::arrPrefabSkillPower1`, by what they hold.
namespace Template {
// Positions in that array, so reordering it changes what every row fires. 2, 9 and 12 have no name
// here.
constexpr int kBlueBeam = 0, kCrimsonBeam = 1, kTideBeam = 3, kMoltenOrb = 4, kGearBeam = 5, kStarBall = 6;
constexpr int kSteelBeam = 7, kVoidBeam = 8, kSporeBall = 10, kPrismRay = 11, kSeed = 13, kSunBeam = 14;
constexpr int kPaleBeam = 15, kEmberBall = 16, kDart = 17, kAstralBeam = 18;
// Not an index: code that spawns from a row has to leave this one out.
constexpr int kNone = -1;
}  // namespace Template

/// The hit effect of the dash's strike.
constexpr int kDashHit = 9;
/// The beams of the first three kinds linger this long after a hit that pools them.
constexpr float kLingering = 2;

// clang-format off
constexpr auto kKinds = std::to_array<Power1Kind>({
    {Ardo,       Beam,   Glow,       Template::kBlueBeam,    4,  true,  kLingering},
    {Tibel,      Beam,   Glow,       Template::kBlueBeam,    4,  true,  kLingering},
    {Quorrin,    Beam,   Glow,       Template::kBlueBeam,    4,  true,  kLingering},
    {Brevan,     Beam,   Glow,       Template::kCrimsonBeam, 6},
    {Wendal,     Beam,   Glow,       Template::kCrimsonBeam, 6},
    {WolfGrey,   Beam,   Glow,       Template::kCrimsonBeam, 6},
    {WolfYellow, Beam,   Glow,       Template::kCrimsonBeam, 6},
    {Gorvan,     Beam,   Glow,       Template::kCrimsonBeam, 6},
    {Trelix,     Beam,   Glow,       Template::kGearBeam,    9},
    {BlackArdo,  Beam,   Glow,       Template::kVoidBeam,    12},
    {Virex,      Beam,   Glow,       Template::kTideBeam,    11},
    {Haldr,      Beam,   Glow,       Template::kSunBeam,     11, false, 0, true},
    {Jorvik,     Beam,   Glow,       Template::kSteelBeam,   4,  true},
    {Corvek,     Dash,   Hands,      Template::kNone,        kDashHit},
    {Moltar,     Orb,    Hands,      Template::kMoltenOrb,   13},
    {Pemba,      Thrown, Hands,      Template::kSeed,        4},
    {Sarvi,      Ray,    Hands,      Template::kPrismRay,    13},
    {KidBrusk,   Ball,   Hands,      Template::kSporeBall,   13},
    {Hexor,      Ball,   Hands,      Template::kStarBall,    9},
    {Cravos,     Ball,   Hands,      Template::kStarBall,    9},
    {Imrel,      Ball,   Hands,      Template::kStarBall,    9},
    {Dremm,      Volley, HandsAgain, Template::kDart,        4},
});
// clang-format on

/// The heroes of pale gold light, and the only opponent that fights with it.
constexpr std::array kPaleHeroes{37, 54, 57, 73, 82, 87};
constexpr std::array kPaleOpponents{37};
// The variant rows hold spans into these lists and not copies, so the lists must live as long as
// kVariants does.
constexpr std::array kRedSolmar{63};
constexpr std::array kAstralOstrec{64};
constexpr std::array kEmberMorel{38};
// Not the same set as the pale heroes: 37 and 87 are pale but not quick, 56 is quick but not pale.
constexpr std::array kQuickChargers{54, 56, 57, 59, 63, 64, 65, 73, 82};

// clang-format off
const auto kVariants = std::to_array<Power1Variant>({
    {Ardo,     VariantBy::OwnHero,    kPaleHeroes,  kPaleOpponents, Template::kPaleBeam,   19, 19},
    {Tibel,    VariantBy::OwnHero,    kPaleHeroes,  kPaleOpponents, Template::kPaleBeam,   19, 19},
    {Quorrin,  VariantBy::OwnHero,    kPaleHeroes,  kPaleOpponents, Template::kPaleBeam,   19, 19},
    {Haldr,    VariantBy::EnemyOwnId, kRedSolmar,   kRedSolmar,     Template::kAstralBeam, 13, 13},
    {Jorvik,   VariantBy::PickedHero, kAstralOstrec, kAstralOstrec, Template::kAstralBeam, 13, 4},
    {KidBrusk, VariantBy::OwnHero,    kEmberMorel,  kEmberMorel,    Template::kEmberBall,  19, 19},
});
// clang-format on

bool IsAmong(int id, std::span<const int> ids) { return std::ranges::find(ids, id) != ids.end(); }

/// The hero whose looks the enemy fights with: none in story mode.
int OpponentHero() {
  if (VariableSystem::gameMode == GameMode::Story) return kNoVariantHero;
  if (VariableSystem::gameMode == GameMode::Versus) return VariableSystem::idEnemyVerus;
  // Every mode other than Story and Versus ends up here.
  return VariableSystem::leagueMatch.IdBot;
}

}  // namespace

const Power1Kind& Power1For(Characters kind) {
  const auto* row = std::ranges::find(kKinds, kind, &Power1Kind::kind);
  // A new fighter kind needs its row in kKinds before it can use the skill. The reference returned
  // points into that table, which is why Power1Shot can keep a pointer to it.
  if (row == kKinds.end()) Panic("power skill 1 has no row for a fighter kind");
  return *row;
}

int Power1VariantHero(VariantBy by, TargetType side, int enemyId) {
  // On the player's side all three ways give the same id; they differ for the enemy only. An enemy
  // with id 63 outside story mode yields 63 by EnemyOwnId, but the hero it plays by OwnHero.
  if (side == TargetType::Player || by == VariantBy::PickedHero) return VariableSystem::IDSelected;
  if (by == VariantBy::OwnHero) return OpponentHero();
  return VariableSystem::gameMode == GameMode::Story ? kNoVariantHero : enemyId;
}

bool HasPaleCharge(TargetType side, int heroId) {
  // Hero 54 is pale for the player and not for an opponent. The explicit span is needed because
  // the two arrays have different lengths, and so different types.
  return IsAmong(heroId, side == TargetType::Player ? std::span<const int>(kPaleHeroes) : kPaleOpponents);
}

bool ChargesQuickly(int pickedHero) { return IsAmong(pickedHero, kQuickChargers); }

Power1Shot Power1ShotFor(Characters kind, TargetType side, int enemyId) {
  const Power1Kind& row = Power1For(kind);
  // Starts from the kind's own values, which stand when no variant matches. The family and the
  // charge are always the kind's, since a variant replaces the template and the hit effect only.
  Power1Shot shot{&row, row.skillTemplate, row.hitEffect};
  for (const Power1Variant& variant : kVariants) {
    if (variant.kind != kind) continue;
    const int heroId = Power1VariantHero(variant.by, side, enemyId);
    // Goes on instead of giving up, so a kind may have several variant rows, of which the first
    // match counts. A player's Ardo with hero 57 picked goes from template 0 and effect 4 to 15
    // and 19. With hero 64 picked, Jorvik fires template 18 on both sides, with effect 13 for the
    // hero and 4 for the enemy.
    if (!IsAmong(heroId, side == TargetType::Player ? variant.heroIds : variant.enemyIds)) continue;
    shot.skillTemplate = variant.skillTemplate;
    shot.hitEffect = side == TargetType::Player ? variant.heroHitEffect : variant.enemyHitEffect;
    break;
  }
  return shot;
}

}  // namespace brawlora
