// Turns the presses of one fight button into calls on the hero in play.
#pragma once

#include "engine/scene/game_object.h"
#include "foundation/prelude.h"

namespace brawlora {

class CharController;
enum class MoveType : int;

class InputButton : public Component {
 public:
  enum class Touch { Pressed, Released, Held };

  /// The roles of a button that is held. The others call one of the `On` operations below.
  bool IsInputMoves = false;
  MoveType moveTypes{};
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
  void SetMoveState(Touch touch);
  void SetBlockStates(Touch touch);
  void SetChargeKi(Touch touch);
  bool CanAct() const;

  Ref<CharController> charController;
  bool isPressMove = false;
  bool isPressBlock = false;
  bool isPressChargeKI = false;
  /// Game time of the last melee press that was taken.
  double lastAtk = 0;
};

}  // namespace brawlora
