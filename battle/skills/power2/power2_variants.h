// What power skill 2 prepares while it charges and what it does when it fires, by fighter kind, with the heroes and
// opponents whose variant differs from their kind's. One table serves both sides; a row says which side it is for
// where the two differ.
#pragma once

#include <span>

#include "battle/fighters/health.h"
#include "foundation/data/enums.h"

namespace brawlora {

/// The templates of `GameManager::arrPrefabSkillPower2` that the variants name.
namespace Power2Prefab {
inline constexpr int kNone = -1;
inline constexpr int kBall = 0, kDoubleBeam = 1, kVirexBall = 3, kMoltarOrb = 4, kKindBall = 5, kGlowOrb = 6;
inline constexpr int kSwordJorvik = 7, kBlackBall = 8, kDragon = 9, kRisingShot = 10, kSwordTibel = 13;
inline constexpr int kSwordWendal = 14, kTwinBeam = 15, kHaldrBall = 16, kVolleyShot = 17, kGreatBall = 18;
inline constexpr int kBeam = 19, kStormBall = 20, kRisingStar = 21, kPaleBall = 22, kSwordTwin = 23;
inline constexpr int kApeBall = 24, kComet = 25;
/// One more than the last.
inline constexpr int kCount = 26;
}  // namespace Power2Prefab

/// Where the charge puts the object that it prepares.
enum class Power2Place {
  None,
  /// Over the fighter's feet, a little behind: `above` higher.
  Above,
  /// At the anchor of the pose of power skill 2, or of power skill 1.
  Power2Anchor,
  Power1Anchor,
  /// A blade that turns upright at the anchor of power skill 2 and sinks into the hands.
  SwordDrop,
};

/// What the release does.
enum class Power2Fire {
  Nothing,
  /// Throws the prepared object.
  Release,
  /// Two quick shots, one after the other.
  EndVolley,
  /// A comet from over the head.
  Comet,
  /// A beam from the hand.
  Beam,
  /// The beam of power skill 1.
  Power1Beam,
  /// Two beams side by side.
  TwinBeams,
  /// A shot that rises from under the opponent.
  RisingShot,
};

struct Power2Variant {
  // While it charges.
  int prefab = Power2Prefab::kNone;
  int hitEffect = 0;
  Power2Place place = Power2Place::None;
  float above = 0;
  /// The object is returned this long after a hit that asks for it.
  float destroyTime = 0;
  bool voice = false, hands = false;
  /// The glow that gathers in front of the hands, and the aura of charging Ki.
  bool chargeGlow = false, kiGlow = false;
  /// Starts the particles of the object's first child.
  bool sparkles = false;
  /// Keeps the fighter's place.
  bool savesSpot = false;
  /// Sends out four dragons.
  bool dragons = false;
  /// Calls a cut-in ally.
  bool summonsAlly = false;

  // When it fires.
  Power2Fire fire = Power2Fire::Nothing;
  /// The fighter lets go of the thrown object, which a later hit on it then leaves flying.
  bool forgets = false;
  bool hidesKiGlow = false;
  /// The object of `fire`, where it takes one of its own, and its hit effect.
  int firePrefab = Power2Prefab::kNone;
  int fireEffect = 0;
};

/// The hero or opponent whose variant a fighter of `kind` on `side` uses, or `kNoVariantId`. `enemyId` is the
/// opponent's `Id`.
inline constexpr int kNoVariantId = -1;
int VariantId(Characters kind, TargetType side, int enemyId);

/// The variant of the fighter kind `kind` on `side` for the id `id`; a kind without any has the empty one.
const Power2Variant& VariantFor(Characters kind, TargetType side, int id);

/// The heroes whose power skill 2 charges faster on either side.
std::span<const int> QuickChargeHeroes();

}  // namespace brawlora
