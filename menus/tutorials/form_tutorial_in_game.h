// The lesson before a new player's first fight. Each step unlocks one control, and the fighters' code advances it when
// the player has done what it asks; a tap advances the mentor's words at either end.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "foundation/ui/form_base.h"
#include "menus/tutorials/read_xml.h"

namespace engine {
class CanvasGroup;
}

namespace brawlora {

class GameManager;

class FormTutorialInGame : public FormBase {
 public:
  /// One step, as the tutorial's resource gives it.
  struct Tutorial {
    int id = 0;
    std::string strInfor;
    /// The control pointed at, or -1 while the mentor speaks.
    int idObject = -1;
  };
  static constexpr int kSteps = 11;
  /// What `idObject` points at.
  enum Target { kJoystick, kMelee, kBlast, kCharge, kEnergyWave, kBlock, kTeleport, kUltimate, kTargets };

  Ref<GameManager> gameManager;
  bool isTutorial = false;
  std::array<Tutorial, kSteps> arrTutorials;
  /// 1 move, 2 and 3 melee, 4 blast, 5 charge, 6 beam, 7 block, 8 teleport, 9 ultimate.
  int indexTut = 0;
  /// The melee attacks of this step.
  int countMeleeAtk = 0;
  Ref<GameObject> objTutCurrent;
  std::array<Ref<GameObject>, kTargets> arrObjTut;
  Ref<GameObject> objUlvar, recFrameText;
  Ref<Image> imgPanel;
  Ref<Label> txtInfor, txtTutUlvar;
  Ref<CanvasGroup> canvasGroup;

  void Open() override;
  void OnNextGuide();
  /// Reads the eleven steps in the stored language.
  void _InitData();

 private:
  void Build() override;
  /// The pointer over one of the fight's controls, made when the screen first opens.
  void PlaceTargets();
  /// The mentor's words, or a framed hint that lets touches through to the fight.
  void Present(const Tutorial& step);
  /// A tap while the mentor speaks.
  void _OnClickNext();

  std::optional<ReadXML> textGuideXML;
};

}  // namespace brawlora
