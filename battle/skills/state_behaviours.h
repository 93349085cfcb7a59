// What a fighter's animator does as it passes through its states: it times the visible moments of the power skills,
// opens the melee hit boxes, and alternates the hand that strikes.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "foundation/prelude.h"

namespace brawlora {

class FighterBehaviour;

/// On the states "ChargeSkill" and "SkillPower": tells the current power skill to show its charge, and to fire.
class OnEventAnimator : public StateBehaviour {
 public:
  OnEventAnimator(FighterBehaviour& owner, std::string state);
  void OnStateEnter(Animator& animator) override;
  void OnStateExit(Animator& animator) override;

 private:
  Ref<FighterBehaviour> owner_;
  std::string nameAnim;
};

/// On a strike: its hit boxes are open while the state lasts. The hero's finisher opens its own after a wind-up.
class OpenCollider : public StateBehaviour {
 public:
  OpenCollider(FighterBehaviour& owner, int colliders, bool afterTeleport = false);
  void OnStateEnter(Animator& animator) override;
  void OnStateExit(Animator& animator) override;

 private:
  void SetSpecialMelee(bool running) const;

  Ref<FighterBehaviour> owner_;
  int index;
  bool isTeleport;
  RoutineHandle delayedOpening_;
};

/// On a punch or a blast: writes 0 and 1 in turn to a parameter, and leaves a spark where that fist was.
class ChangeStateAnimator : public StateBehaviour {
 public:
  ChangeStateAnimator(FighterBehaviour& owner, std::string parameter);
  void OnStateEnter(Animator& animator) override;

 private:
  Ref<FighterBehaviour> owner_;
  std::string boolName;
  int idSkillCount = 0;
};

/// For a clip's event: puts the animator on its object back into one state.
class AnimEvent : public Component {
 public:
  explicit AnimEvent(std::string state) : strAnimDefault(std::move(state)) {}
  void EndScaleHit() const;

 private:
  std::string strAnimDefault;
};

/// Puts the behaviours above on the states of the fighter's animator.
void AttachStateBehaviours(FighterBehaviour& fighter);

}  // namespace brawlora
