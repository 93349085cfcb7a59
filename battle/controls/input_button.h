// Turns the presses of one fight button into calls on the hero in play.
#pragma once

#include "engine/scene/game_object.h"
#include "foundation/prelude.h"

namespace brawlora {

class CharController;

class InputButton : public Component {
 public:
  enum class Touch { Pressed, Released, Held };

  /// The roles of a button that is held. The others call one of the `On` operations below.
  /// A move button does not steer, which is the joystick's work: its release only brings the hero to rest.
  bool IsInputMoves = false;
  bool IsInputBlock = false;
  bool IsInputChagreKI = false;

  /// Takes the hero that is in play now.
  void Init();

  /// A press counts only while the match runs. A release always does, so that a hold cannot stick.
  void OnPointDown();
  void OnPointUp();
  /// Every tick while the button is held.
  void OnUpdateSelected();

  // All are ignored unless the match runs.
  void OnMeleeAtk();
  void OnAtkSkill1();
  /// 0 is the first power skill, anything else the second.
  void OnPowerSkill_1(int id);
  void OnTeleport();
  void OnSpecialSkill();

 private:
  void Hold(Touch touch);
  void SetMoveState(Touch touch) const;
  void SetBlockStates(Touch touch);
  void SetChargeKi(Touch touch);
  bool CanAct() const;

  Ref<CharController> charController;
  bool isPressBlock = false;
  bool isPressChargeKI = false;
  /// Game time of the last melee press that was taken.
  double lastAtk = 0;
};

}  // namespace brawlora
