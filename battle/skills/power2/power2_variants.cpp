/*
 * Decides how a fighter's power skill 2 plays, by looking it up in a table of kind, side and id.
 * `VariantId` works out which id counts for a caster, reading the game mode and the current
 * opponent from shared game state, and `VariantFor` returns the first row that fits that id. Since
 * the first fit wins, the rows with ids must stand above the row of the same kind without them.
 * Small constexpr helpers fill in what related rows have in common.
 */
#include "battle/skills/power2/power2_variants.h"

#include <algorithm>
#include <array>
#include <optional>

#include "foundation/player/variable_system.h"
#include "modes/daily_challenge/daily_challenge_data.h"

namespace brawlora {
namespace {

using enum Characters;
using Side = std::optional<TargetType>;
using namespace Power2Prefab;

// An empty side makes a row fit both, because `VariantFor` then skips the comparison.
constexpr Side kBoth = std::nullopt, kHero = TargetType::Player, kEnemy = TargetType::Enemy;

// `ids` is a view and owns nothing, so it has to point at arrays that live as long as the table,
// like the constants below.
struct Row {
  Characters kind;
  Side side;
  /// Empty for the kind's own row, which comes after those of its ids.
  std::span<const int> ids;
  Power2Variant variant;
};

// The ids that share a row.
constexpr std::array kArdoGreatBall{37, 73};
// Ids are compared only within rows of the same kind and side, so a number may stand in several
// lists: 52 is here and also among the opponents of the second kind.
constexpr std::array kArdoStormBall{52, 56, 57, 82, 87};
constexpr std::array kArdoVolley{35};
constexpr std::array kArdoComet{54};
constexpr std::array kEnemyArdoVolley{65};
constexpr std::array kEnemyArdoGreatBall{37};
constexpr std::array kEnemyArdoStormBall{52};
constexpr std::array kTibelSword{21};
/// The heroes and opponents of the second kind who charge without calling in an ally.
constexpr std::array kHeroTibelAlone{19, 20, 42, 43, 44, 71, 74, 75, 81};
// Not the same set as the heroes': 38, 39, 52 and 54 are added and 71 is absent, so an id added to
// one list is not thereby in the other.
constexpr std::array kEnemyTibelAlone{19, 20, 38, 39, 42, 43, 44, 52, 54, 74, 75, 81};
constexpr std::array kJorvikTwin{64};
constexpr std::array kKidBruskStar{38};
constexpr std::array kHaldrPale{63};
// Not used by the table; `QuickChargeHeroes` hands it out.
constexpr std::array kQuickCharge{54, 56, 57, 59, 63, 65, 73, 82};

// An empty list fits any id, so a row below it for the same kind and side would never be reached.
constexpr std::span<const int> kKindRow{};

/// The usual ball over the head, thrown at firing.
constexpr Power2Variant Ball(int prefab, int effect, float above, bool voice = true) {
  // Settings not named here keep the defaults of `Power2Variant`. Callers choose the height: the
  // first kind's heroes pass 1 and its opponents 2.
  return {.prefab = prefab,
          .hitEffect = effect,
          .place = Power2Place::Above,
          .above = above,
          .voice = voice,
          .hands = true,
          .fire = Power2Fire::Release,
          .forgets = true,
          .hidesKiGlow = true};
}

// The same settings as `Ball`, but the caller names the place and no height is given.
constexpr Power2Variant AtAnchor(int prefab, int effect, Power2Place place, bool voice, bool hands = true) {
  return {.prefab = prefab,
          .hitEffect = effect,
          .place = place,
          .voice = voice,
          .hands = hands,
          .fire = Power2Fire::Release,
          .forgets = true,
          .hidesKiGlow = true};
}

// Leaves `hidesKiGlow` at its default, unlike `Ball` and `AtAnchor`. `forgets` has no default
// here, since the swords differ in it.
constexpr Power2Variant Sword(int prefab, int effect, float destroyTime, bool forgets, bool voice = true) {
  return {.prefab = prefab,
          .hitEffect = effect,
          .place = Power2Place::SwordDrop,
          .destroyTime = destroyTime,
          .voice = voice,
          .hands = true,
          .fire = Power2Fire::Release,
          .forgets = forgets};
}

// `AtAnchor` switches `hidesKiGlow` on, so it has to be switched off again after that call.
// `forgets` stays on.
constexpr Power2Variant Orb(int prefab, int effect, bool voice, bool sparkles) {
  Power2Variant orb = AtAnchor(prefab, effect, Power2Place::Power2Anchor, voice);
  orb.sparkles = sparkles;
  orb.hidesKiGlow = false;
  return orb;
}

// Sets no `prefab` for the charge; the beam is named as `firePrefab`, for the moment of firing.
constexpr Power2Variant TibelBeam(bool voice, bool summonsAlly, float destroyTime) {
  // Only the hero's beam names a time, though nothing returns a beam after a hit.
  return {.destroyTime = destroyTime,
          .voice = voice,
          .hands = true,
          .chargeGlow = true,
          .summonsAlly = summonsAlly,
          .fire = Power2Fire::Beam,
          .firePrefab = kBeam,
          .fireEffect = 2};
}

// The only variants that set `savesSpot`, which goes with the caster's return to `posSave` after
// the shot.
constexpr Power2Variant Rising(int prefab, int effect) {
  return {.voice = true,
          .hands = true,
          .savesSpot = true,
          .fire = Power2Fire::RisingShot,
          .forgets = true,
          .firePrefab = prefab,
          .fireEffect = effect};
}

// Names no prefab and no effect, so a change of the volley's bolt is not made here.
constexpr Power2Variant Volley() {
  return {.voice = true, .kiGlow = true, .fire = Power2Fire::EndVolley, .hidesKiGlow = true};
}

// Shared by the last six kinds of the table; a change here reaches all of them.
constexpr Power2Variant kKindBallVariant = AtAnchor(kKindBall, 15, Power2Place::Power2Anchor, true);

// clang-format off
const auto kRows = std::to_array<Row>({
    {Ardo, kHero, kArdoVolley, Volley()},
    {Ardo, kHero, kArdoComet, {.voice = true, .hands = true, .fire = Power2Fire::Comet, .hidesKiGlow = true,
                               .firePrefab = kComet, .fireEffect = 15}},
    {Ardo, kHero, kArdoGreatBall, Ball(kGreatBall, 20, 1)},
    {Ardo, kHero, kArdoStormBall, Ball(kStormBall, 5, 1)},
    {Ardo, kHero, kKindRow, Ball(kBall, 15, 1)},
    {Ardo, kEnemy, kEnemyArdoVolley, Volley()},
    {Ardo, kEnemy, kEnemyArdoGreatBall, Ball(kGreatBall, 20, 2)},
    {Ardo, kEnemy, kEnemyArdoStormBall, Ball(kStormBall, 5, 2)},
    {Ardo, kEnemy, kKindRow, Ball(kBall, 15, 2)},

    {Brevan, kHero, kKindRow, {.prefab = kDoubleBeam, .hitEffect = 5, .place = Power2Place::Power2Anchor,
                               .hands = true, .fire = Power2Fire::Release}},
    {Brevan, kEnemy, kKindRow, {.prefab = kDoubleBeam, .hitEffect = 5, .place = Power2Place::Power1Anchor,
                                .hands = true, .fire = Power2Fire::Release}},

    {Tibel, kHero, kTibelSword, Sword(kSwordTibel, 5, 4, true)},
    {Tibel, kEnemy, kTibelSword, Sword(kSwordTibel, 5, 0, true, false)},
    {Tibel, kHero, kHeroTibelAlone, TibelBeam(true, false, 4)},
    {Tibel, kHero, kKindRow, TibelBeam(true, true, 4)},
    {Tibel, kEnemy, kEnemyTibelAlone, TibelBeam(false, false, 0)},
    {Tibel, kEnemy, kKindRow, TibelBeam(false, true, 0)},

    {Moltar, kHero, kKindRow, Orb(kMoltarOrb, 17, true, false)},
    {Moltar, kEnemy, kKindRow, Orb(kMoltarOrb, 17, false, false)},
    {Hexor, kHero, kKindRow, Orb(kGlowOrb, 16, true, true)},
    {Hexor, kEnemy, kKindRow, Orb(kGlowOrb, 16, false, true)},
    {Imrel, kHero, kKindRow, Orb(kGlowOrb, 16, true, true)},
    {Imrel, kEnemy, kKindRow, Orb(kGlowOrb, 16, false, true)},

    {Quorrin, kBoth, kKindRow, {.prefab = kDragon, .hitEffect = 4, .voice = true, .hands = true, .dragons = true}},
    {Pemba, kBoth, kKindRow, {.voice = true, .chargeGlow = true, .fire = Power2Fire::Power1Beam, .fireEffect = 2}},
    {Sarvi, kBoth, kKindRow, {.voice = true, .hands = true, .fire = Power2Fire::TwinBeams, .firePrefab = kTwinBeam,
                              .fireEffect = 2}},

    {Jorvik, kHero, kJorvikTwin, Sword(kSwordTwin, 21, 0, false)},
    {Jorvik, kEnemy, kJorvikTwin, Sword(kSwordTwin, 16, 0, false)},
    {Jorvik, kBoth, kKindRow, Sword(kSwordJorvik, 16, 0, false)},
    {Wendal, kBoth, kKindRow, Sword(kSwordWendal, 16, 3, true)},

    {BlackArdo, kBoth, kKindRow, AtAnchor(kBlackBall, 17, Power2Place::Power2Anchor, true)},
    {KidBrusk, kBoth, kKidBruskStar, Rising(kRisingStar, 20)},
    {KidBrusk, kBoth, kKindRow, Rising(kRisingShot, 16)},
    {Virex, kHero, kKindRow, Ball(kVirexBall, 14, 2)},
    {Virex, kEnemy, kKindRow, Ball(kVirexBall, 14, 2, false)},
    {Haldr, kBoth, kHaldrPale, Ball(kPaleBall, 21, 2)},
    {Haldr, kBoth, kKindRow, Ball(kHaldrBall, 15, 2)},

    // The ape keeps hold of its ball, so that a hit on it still puts the ball out.
    {Gorvan, kHero, kKindRow, {.prefab = kApeBall, .hitEffect = 5, .place = Power2Place::Power2Anchor,
                               .fire = Power2Fire::Release}},
    {Gorvan, kEnemy, kKindRow, {.prefab = kApeBall, .hitEffect = 5, .place = Power2Place::Power1Anchor,
                                .hands = true, .fire = Power2Fire::Release}},

    {Corvek, kBoth, kKindRow, kKindBallVariant},
    {Trelix, kBoth, kKindRow, kKindBallVariant},
    {Cravos, kBoth, kKindRow, kKindBallVariant},
    {Dremm, kBoth, kKindRow, kKindBallVariant},
    {WolfGrey, kBoth, kKindRow, kKindBallVariant},
    {WolfYellow, kBoth, kKindRow, kKindBallVariant},
});
// clang-format on

bool IsMode(GameMode mode) { return VariableSystem::gameMode == mode; }

/// The opponent's number in the list of its game mode.
int ModeId() {
  // Modes outside these four give 0, which is in none of the id lists, so the kind's own row is
  // used.
  switch (VariableSystem::gameMode) {
    case GameMode::Versus:
      return VariableSystem::idEnemyVerus;
    case GameMode::Story:
      return VariableSystem::levelStoryCurrent.enemy;
    case GameMode::Pvp:
      return VariableSystem::leagueMatch.IdBot;
    case GameMode::Challenge:
      return DailyChallengeData::IdBot;
    default:
      return 0;
  }
}

/// The hero that the opponent was drawn as, outside the story.
int LeagueId() {
  // In the story the kind's own row applies. Every mode besides Story and Versus reads the league
  // match, whereas `ModeId` has a separate source for the challenge.
  if (IsMode(GameMode::Story)) return kNoVariantId;
  if (IsMode(GameMode::Versus)) return VariableSystem::idEnemyVerus;
  return VariableSystem::leagueMatch.IdBot;
}

}  // namespace

// A player's caster goes by the selected hero, whatever its kind. For an opponent the kind decides
// which number counts, and kinds without a case have no id of their own, so a new opponent row
// with ids also needs a case here.
int VariantId(Characters kind, TargetType side, int enemyId) {
  if (side == TargetType::Player) return VariableSystem::IDSelected;
  switch (kind) {
    case Ardo: {
      // Tested before `LeagueId`, which gives no id in the story; so opponent 65 throws its volley
      // there too, while opponent 37 gets the usual ball in the story.
      constexpr int kVolleyOpponent = 65;
      return enemyId == kVolleyOpponent ? kVolleyOpponent : LeagueId();
    }
    case Tibel:
      return ModeId();
    case Jorvik:
      return VariableSystem::IDSelected;
    case Haldr:
      // Outside the story, opponent 63 finds the pale ball's row; in the story each opponent of
      // this kind plays the kind's own.
      return IsMode(GameMode::Story) ? kNoVariantId : enemyId;
    case KidBrusk:
      return LeagueId();
    default:
      return kNoVariantId;
  }
}

// For a hero of the second kind, id 21 stops at the sword row, id 19 passes it and stops at the
// beam without an ally, and id 5 falls through to the beam with one. The reference stays valid, as
// it points into the table or at `kNone`.
const Power2Variant& VariantFor(Characters kind, TargetType side, int id) {
  // What a kind without a fitting row gets: a variant with all its defaults. It is static because
  // a reference to it is returned.
  static constexpr Power2Variant kNone{};
  for (const Row& row : kRows) {
    // `row.side` is tested first, so an empty side is never dereferenced.
    if (row.kind != kind || (row.side && *row.side != side)) continue;
    if (row.ids.empty() || std::ranges::find(row.ids, id) != row.ids.end()) return row.variant;
  }
  return kNone;
}

std::span<const int> QuickChargeHeroes() { return kQuickCharge; }

}  // namespace brawlora
