// The widgets that lie over a fight: both fighters' panels, the clock, the hit counters, the notices and the touch
// controls. `BuildBattleHud` makes them and the match driver keeps them up to date.
#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "foundation/prelude.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Joystick;
class Label;
}  // namespace engine

namespace brawlora {

namespace kit {
class BarWidget;
}
class ButtonSkillCanvas;
class Countdown;
class GameManager;
class Portrait;

/// A part of the HUD, and how far it moves to clear a screen's notch.
struct ResizeIphoneX {
  Ref<GameObject> rect;
  Vec2 vtNewPos{};
};

struct BattleHud {
  /// Everything below, but for the countdown and the loading overlay.
  Ref<CanvasGroup> canvasGroup;
  Ref<ButtonSkillCanvas> btnSkillCanvas;
  Ref<Joystick> joystick;
  std::vector<ResizeIphoneX> arrObjResizeIpX;

  // The hero's panel.
  Ref<Portrait> avtPlayer;
  Ref<kit::BarWidget> imgHealthChar, imgKiChar;
  Ref<Label> txtKiPlayer, txtPercentHPPlayer, txtNamePlayer, txtHitPlayer, txtLevelPlayer;
  Ref<Image> imgNationalPlayer;
  Ref<GameObject> objTxtHitPlayer;

  // The enemy's panel. On the ape planet `imgHealthEnemy` is the boss's bar.
  Ref<Portrait> avtEnemy;
  Ref<kit::BarWidget> imgHealthEnemy, imgKIEnemy;
  Ref<Label> txtKiEnemy, txtNameBot, txtHitEnemy, txtLevelEnemy;
  Ref<Image> imgNationalBot;
  Ref<GameObject> objTxtHitEnemy, objUIEnemyNormal;

  // The boss's panel.
  Ref<GameObject> objUIEnemyGorvan;
  Ref<Portrait> avtGorvan;
  Ref<kit::BarWidget> imgHealthGorvan;
  Ref<Label> txtNameGorvan, txtPercentHpGorvan;

  // Between the panels.
  Ref<GameObject> objStage, objVersusMark, objPause;
  Ref<Label> txtTimer, txtStage, txtModeMove;
  Ref<Button> imgPause;
  Ref<GameObject> objNotEnoughKI, objTxtStopAI;

  // On the fight buttons.
  Ref<Label> txtTimerSpecial, txtCdPower1, txtCdPower2, txtCdTeleport, txtCdSpecial;

  Ref<Countdown> imgCountdown;
  /// Covers the change from one tower floor to the next.
  Ref<GameObject> objLoadingPCMode;
};

/// Builds the HUD and the touch controls on the canvas, and points the driver's fields at them.
void BuildBattleHud(GameManager& game, GameObject& canvas);

}  // namespace brawlora
