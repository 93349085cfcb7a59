// The panel of fight buttons: their looks for the hero in play, which of them take touches, their cooldowns and the
// marks of those that the hero has too little Ki for. The hero starts a cooldown by writing its timer and its flag.
#pragma once

#include <array>
#include <vector>

#include "engine/ui/view.h"
#include "foundation/prelude.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace brawlora {

class GameManager;
class InputButton;

class ButtonSkillCanvas : public Component {
 public:
  // Each cooldown: whether it runs, the seconds left, and its length.
  bool isCdTele = false, isCdSkill1 = false, isCdPower1 = false, isCdPower2 = false, isCdSpecial = false;
  float timerCdTele = 0, timerCdSkill1 = 0, timerCdPower1 = 0, timerCdPower2 = 0, timerCdSpecial = 0;
  float rateCdTele = 2, rateCdSkill1 = 0, rateCdPower = 0, rateCdPower2 = 0, rateCdSpecial = 0;

  /// The ring that shows how long the special still lasts. The hero shows, fills and hides it.
  Ref<Image> imgCdUsingBreak;
  /// The buttons' signs. A sign's parent object is the whole button.
  Ref<Image> imgMeleeAtk, imgSkill1, imgPower1, imgPower2, imgTeleport, imgBlock, imgRegen, imgSkillSpecial;

  /// The buttons, pinned to the bottom right corner of the view's parent. It binds the driver's fields too.
  static View Build(GameManager& game);

  /// Reads the cooldowns and Ki costs of the hero in play, and points the buttons at it.
  void Init();
  /// `id` is the hero's icon set, and `idSpecial` a `SkillSpecialID`.
  void SetSkinBtn(int id, bool isHaveSpecial, int idSpecial);
  void SetSkinSpecial(bool isHaveSpecial, int idSpecial);
  void SetSkinbtnMelee(int id);
  /// Which buttons take touches. The joystick always does.
  void SetRaycastBtn(bool isJoystick, bool isMelee, bool isSkill1, bool isPower1, bool isPower2, bool isTele,
                     bool isBlock, bool isChargeKI, bool isSpecial);
  /// Winds the chosen timers up to their lengths.
  void SetTimer(bool isPower1, bool isPower2, bool isTele);
  void SetTimerBreak() { timerCdSpecial = rateCdSpecial; }

 private:
  void Update() override;

  std::vector<Ref<InputButton>> arrInput;
  Ref<Image> imgCdTele, imgCdSkill1, imgCdPower1, imgCdPower2, imgCdSpecialSkill;
  Ref<GameObject> objLimistUseBreak;
  /// The not-enough-Ki marks and the costs of the blast, the two power skills and the teleport.
  std::array<Ref<GameObject>, 4> lstObjNotify;
  std::array<float, 4> kiCosts_{};
};

}  // namespace brawlora
