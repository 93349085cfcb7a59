// The tower's entry screen in the menu: its rules, the best floor reached, the leader of the stage board with his
// hero, and the join button with its three joins a day, the first free and the other two bought. A join below floor
// 10 goes straight to the hero picker from floor 1; from floor 10 up the continue popup comes first.
#pragma once

#include "foundation/data/enums.h"
#include "foundation/ui/form_base.h"

namespace brawlora {

class FighterFigure;
class PopupReadyFightPCMode;

class FormTowerMode : public FormBase {
 public:
  /// The board's leader, which the stage board writes.
  Ref<Label> txtNameBestPlayer, txtHighestStageBest;
  Ref<PopupReadyFightPCMode> popupReady;
  /// Whether a join is left today.
  bool isCanPlay = true;

  void Open() override;
  void Close() override;
  /// True when the player has a name; otherwise asks for one.
  bool CheckCreateName();
  void _Init();

  void _OnClickOpenLeaderboard();
  void _OnClickJoinNow();
  /// Starts a run. A bought join comes here through the store's grant too.
  void OnJoinPlay();
  /// Puts every item back in the pool, at its first weight.
  static void RestoreArrProbs();

  /// Shows the leader's strongest hero, in place of the one shown before.
  void SetAnimHeroTop(int id);
  /// Starts the stage board loading, and lets it write its leader here.
  void LoadStageBoard();
  void SetActiveHero(HeroID id);

 private:
  void Build() override;
  void _OnClickBack();

  Ref<Label> txtJoinChallenge, txtStageSaved, txtRules, txtTitleMode;
  /// The join button's face: gold while a join is left, grey when not.
  Ref<kit::ButtonFace> imgBtn;
  Ref<GameObject> objLeaderboard, objPopupLeft, rectPopupRight;
  Ref<FighterFigure> figureHeroTop;
  /// The stand that holds the figure, hidden until the leader's hero is known.
  Ref<GameObject> objLeaderFigure;
  /// Stands in the figure's place until the leader's hero is known.
  Ref<GameObject> objUnknownLeader;
  /// Says why the top is empty, until the board names a leader; then the leader's name and stage show instead.
  Ref<GameObject> objNoLeader, objLeaderInfo;
};

}  // namespace brawlora
