// The summoned partner: a fighter of the scene who flies in above the fight once the hero has lost a fifth of its HP,
// swells an orb in its hands, hurls it at the opponent with four times the hero's damage and flies out again. It is
// `GameManager::charTeammates`, inactive while it is not in play, and it comes once in a match: `isActived` starts set
// and is cleared when it has flown out.
#pragma once

#include <string>

#include "engine/scene/pool.h"
#include "foundation/prelude.h"

namespace brawlora {

class FighterFigure;

class CharTeammates : public Component {
 public:
  /// What the orb multiplies of the hero's damage at the moment of the cast.
  static constexpr float kDamageFactor = 4;
  /// The entry of `GameManager::lstEffHit` for its hit, and how long that lives.
  static constexpr int kHitEffect = 9;
  static constexpr float kHitEffectSeconds = 3;
  /// Half the gap between the camera's middle and where it hovers, and its height over the middle.
  static constexpr float kSideOffset = 5, kHoverHeight = 4, kEntryHeight = 10;
  static constexpr float kEnterSeconds = 1, kLeaveSeconds = 2, kLeaveDistance = 20;

  Ref<FighterFigure> skeletonAnimation;
  std::string animChargeSkill = "charge_beam_air", animSkill = "release_beam_air";
  ObjectTemplate objSkill;
  /// Where the orb swells, before the partner's chest. It moves with the figure.
  Ref<GameObject> posSkill;
  /// It may still be summoned.
  bool isActived = true;

  /// The partner's object, inactive, as a child of `parent`.
  static CharTeammates& Create(GameObject& parent);

  /// The entrance, from above on the far side of the camera's middle.
  void _Init();
  /// Faces the opponent.
  void ScaleCheck();
  void OnAttack();

 private:
  void LateUpdate() override;
  /// How far the figure has to move from the object for all of it to show below the bars at the top, once the
  /// object hovers where it stops.
  Vec2 IntoView() const;
  Routine IEAction();

  /// Where the entrance ends.
  Vec2 hover_{};
};

}  // namespace brawlora
