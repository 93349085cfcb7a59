// The cut-in ally: a second fighter who drops in from above behind the caster of a power skill, charges beside it,
// strikes the firing pose with it and flies off again. It deals no damage; it is there to be seen. Each side has its
// own ally, made afresh for each use from `GameManager::arrcharHelp` (0 for the hero, 1 for the enemy).
//
// A power skill calls it in three steps:
//
//   objCharHelp = CharHelp::Enter(caster).Owner();  // at the charge: it lands in 0.7 s, its glow lights at 1.1 s
//   objCharHelp->Get<CharHelp>()->Leave();           // at firing: it strikes the pose, and is gone 1.5 s later
//   CharHelp::Dismiss(caster);                       // the caster was hit; the fighters do this themselves
#pragma once

#include <string>
#include <vector>

#include "engine/scene/pool.h"
#include "engine/time/tween.h"
#include "foundation/prelude.h"

namespace engine {
class Animator;
}

namespace brawlora {

class FighterBehaviour;
class FighterFigure;

class CharHelp : public Component {
 public:
  /// How far above its place it enters, and how far up it leaves.
  static constexpr float kDropHeight = 10;
  static constexpr float kEnterSeconds = 0.7f, kGlowDelay = 1.1f;
  static constexpr float kLeaveDelay = 1, kLeaveSeconds = 0.5f;

  Ref<Animator> animator;
  Ref<FighterFigure> skeletonAnimator;
  /// Its own charge glow, which `Enter` lights late.
  Ref<GameObject> effChargeSkill;

  /// The two allies, the hero's first.
  static std::vector<ObjectTemplate> Templates();

  /// Makes the caster's side's ally and brings it in above the caster's `posCharHelper`, facing as the caster faces.
  static CharHelp& Enter(FighterBehaviour& caster);
  /// Fires with the caster, flies up and is destroyed.
  void Leave();
  /// Destroys at once any ally that came in for this caster.
  static void Dismiss(const FighterBehaviour& caster);

  /// Glides to a point of the world in so many seconds, at an even pace.
  Tween MoveToDir(Vec2 point, float seconds);
  /// With `isBool` a bool parameter of its animator, otherwise a float. A value that does not parse counts as false or
  /// 0.
  void SetAnim(const std::string& name, const std::string& value, bool isBool);
  /// Shows the object after so many seconds of game time.
  void ActiveObj(GameObject& object, float seconds);
  /// Takes the look of the roster's ally, hero or enemy of that name. An unknown name changes nothing.
  void SetSkin(const std::string& nameSkin);

 private:
  Ref<FighterBehaviour> caster_;
};

}  // namespace brawlora
