// The choice of a game mode, which the main menu's Play opens. Each card records the mode where the mode needs it and
// opens that mode's set-up. Three are gated: the primal isle waits for story progress, PvP for an up-to-date game, and
// the mini games are still to come.
#pragma once

#include "foundation/ui/form_base.h"

namespace brawlora {

class FormSelectMode : public FormBase {
 public:
  /// The primal isle opens once the story has been played past this level.
  static constexpr int kApePlanetAfterLevel = 9;

  /// The notices of the mini-games card and of the primal isle's card.
  Ref<GameObject> imgCommingSoon;
  Ref<GameObject> imgNeedUnlockFirst;
  /// The subscriber's marks on the story and power-challenge cards.
  Ref<GameObject> objTitleSubStory;
  Ref<GameObject> objTitleSubPowerMode;

  void Open() override;
  /// With the click.
  void Close() override;

  void _OnClickStoryMode();
  void _OnClickVerusMode();
  void _OnClickTrainingMode();
  void _OnClickMiniMode();
  void _OnClickPowerMode();
  /// The primal isle.
  void _OnClickTournamentMode();
  void _OnClickPvp();
  void _OnClickClose();

  /// False, after offering the update, when the served version is newer than this game's.
  bool CheckUpdateVersion();

 private:
  void Build() override;
  void OpenComingSoon();
  /// Shows a notice that hides itself again. Each press hides its own, so a second press does not prolong the first.
  Routine IETurnOffObj(Ref<GameObject> object);

  Ref<Label> txtLevelStory;
  Ref<GameObject> objLockTournament;
};

}  // namespace brawlora
