// What power skill 1 is for each fighter kind: how it charges, what it fires, from which template and with which hit
// effect, and the heroes whose own look replaces their kind's. Hero and enemy read the same rows; where the two sides
// differ (which hero id a side goes by, which ids count, the hit effect), a row says so for each side.
#pragma once

#include <span>

#include "battle/fighters/health.h"
#include "foundation/data/enums.h"

namespace brawlora {

/// How the skill reaches the opponent.
enum class Power1Family {
  /// A beam that grows from the hands (`SkillNexaArdo`).
  Beam,
  /// The fighter itself strikes through the opponent, with the hit box round its body.
  Dash,
  /// An orb swells in the hands during the charge and flies at the opponent (`SkillPower1Moltar`).
  Orb,
  /// A seed grows in the hands and is hurled past the opponent.
  Thrown,
  /// A short shaft of light from the hand (`SkillPower1Sarvi`).
  Ray,
  /// A ball of energy held over the head, then thrown (the ultimate ball).
  Ball,
  /// Seven darts, one after the other.
  Volley,
};

/// What the fighter shows while it charges.
enum class Power1Charge {
  /// The gathering glow before the chest, which leaving the charge hides again.
  Glow,
  /// Both hands light up, and stay lit into the release.
  Hands,
  /// Both hands light up, and light up again as the charge ends.
  HandsAgain,
};

struct Power1Kind {
  Characters kind;
  Power1Family family;
  Power1Charge charge;
  /// The entry of `GameManager::arrPrefabSkillPower1`; none for the dash.
  int skillTemplate;
  int hitEffect;
  /// The beam's sound plays as it is fired.
  bool hasSound = false;
  /// Seconds that the object lives on after a hit that returns it to the pool. Only a few beams set it.
  float timeDestroy = 0;
  /// The hero's beam leaves from the blast's hand rather than from before the chest.
  bool heroFromHand = false;
};

/// Which hero id a side goes by when it looks for its variant.
enum class VariantBy {
  /// The hero the player picked; for the enemy the hero it plays, which story enemies have none of.
  OwnHero,
  /// The hero the player picked, on both sides.
  PickedHero,
  /// The hero the player picked; for the enemy its own id, except in story mode.
  EnemyOwnId,
};

/// A hero whose power skill 1 differs from its kind's.
struct Power1Variant {
  Characters kind;
  VariantBy by;
  std::span<const int> heroIds, enemyIds;
  int skillTemplate;
  int heroHitEffect, enemyHitEffect;
};

/// A hero id that matches no row.
inline constexpr int kNoVariantHero = -1;

const Power1Kind& Power1For(Characters kind);
/// The id that `side` looks its variant up by. The enemy's own id is `enemyId`.
int Power1VariantHero(VariantBy by, TargetType side, int enemyId);
/// The charge of these heroes glows white.
bool HasPaleCharge(TargetType side, int heroId);
/// These heroes charge power skill 1 in half a second, on both sides.
bool ChargesQuickly(int pickedHero);

/// What a use fires: the kind's row, with the variant's template and hit effect where one matches.
struct Power1Shot {
  const Power1Kind* kind;
  int skillTemplate;
  int hitEffect;
};
Power1Shot Power1ShotFor(Characters kind, TargetType side, int enemyId);

}  // namespace brawlora
