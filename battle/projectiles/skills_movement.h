// The plain flying shot: the Ki blasts of skill 1 and the balls of several power skills. It flies straight at the
// point a little below the opposing fighter's chest, or straight up, and goes back to the pool once it leaves the
// arena. The template chooses how it flies; the set-up aims it and picks the side.
#pragma once

#include "battle/projectiles/base_skill.h"

namespace engine {
class AudioSource;
}

namespace brawlora {

class SkillsMovement : public BaseSkill, public ISkill {
 public:
  /// Beyond this distance from the middle of the arena it is gone.
  static constexpr float kOutOfArena = 20;
  /// How far below the opposing fighter's chest it aims.
  static constexpr float kAimBelow = 0.5f;

  // From the template.
  /// Units a second.
  float speed = 0;
  /// Flies along the direction that the set-up found.
  bool isMoveNormal = false;
  /// Flies along its own up axis.
  bool isMoveUp = false;
  /// Turns to face the target at set-up.
  bool isRotation = false;
  /// Mirrors itself vertically when the hero throws it leftwards, for shapes that have a top and a bottom.
  bool isCheckChangeScale = false;
  /// The sound of the throw.
  Ref<AudioSource> audioSource;

  /// The unit direction of flight.
  Vec2 vtMoves{};
  /// The opposing fighter.
  Ref<GameObject> objTarget;

  void Init(CharController& _char, const SkillHitParams& hit) override;
  void InitEnemy(EnemyController& _enemy, const SkillHitParams& hit) override;
  void Action() override;
  TargetType CheckTarget() const override { return types; }

 private:
  void Update() override;
  void GetVtMoves();
  void OnCheckChangeScale(TargetType side);
  void AimAtTarget();
  /// The shots of one fighter kind swell into view.
  void SwellIfPemba(Characters kind);
};

}  // namespace brawlora
