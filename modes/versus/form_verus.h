// The set-up of a versus match: the player picks a hero to play and any owned hero as the computer's, side by side
// with their previews, and a difficulty. The two heroes' rank tiers and the difficulty set the coins that a win pays
// and how much stronger or weaker the opponent is than the player's own hero, whose numbers it copies. Fight hands all
// of it to the battle and goes on to the arena pick.
#pragma once

#include <array>
#include <vector>

#include "foundation/data/enums.h"
#include "foundation/localization/key.h"
#include "foundation/ui/form_base.h"
#include "foundation/ui/theme.h"

namespace brawlora {

class FighterFigure;
class ItemHeroSelectVerus;

class FormVerus : public FormBase {
 public:
  std::vector<Ref<ItemHeroSelectVerus>> arrItems;
  Ref<GameObject> objHidebtnPlay;
  Ref<Label> txtWhoSelect, txtReward;
  /// True while the player's own hero is being picked.
  bool IsPlayerSelect = true;
  /// How many owned heroes were moved to the front of the list.
  int count = 0;
  Ref<Dropdown> dropDownSelect;
  DifficultMode difficultMode = DifficultMode::Easy;
  HeroID IdSelect = 0, idSelectEnemy = 0;
  int coinReward = 0;
  float factorINc = 0;
  bool isLockSelectedEnemy = false;

  /// The looks of the two sides' buttons: [0] one that picks, [1] one that waits or takes a pick back.
  static constexpr std::array arrSprBtnOk{Tone::Primary, Tone::Dark};
  /// The letters of each rank tier's badge.
  static constexpr std::array arrSprRank{"E", "D", "C", "B", "A", "S", "SS", "U", "L", "SL", "SSL", "BE"};

  Ref<Label> txtName_Player, txtBtnOk_Player;
  Ref<kit::ButtonFace> imgBtnOk_Player;
  /// The player's preview; its look follows the pick.
  Ref<FighterFigure> arrHero;
  Ref<GameObject> objArrow_Player, objHeroCurrent;
  Ref<kit::RankWidget> imgRank;
  Ref<Label> txtName_Enemy, txtBtnOk_Enemy;
  Ref<kit::ButtonFace> imgBtnOk_Enemy;
  Ref<FighterFigure> arrEnemy;
  Ref<GameObject> objArrow_Enemy, objEnemyCurrent;
  Ref<kit::RankWidget> imgRankEnemy;

  void Open() override;
  void Close() override;

  /// Shows that hero on the side being picked, or on the opponent's side when `isLoadEnemy`.
  void OnClickSelectHero(HeroID id, bool isLoadEnemy, bool isFirstLoad);
  /// 0 the player's Select or Cancel button, any other id the opponent's.
  void _OnClickLockSelected(int id);
  void DropdownValueChanged();
  int GetRewardRankEnemy();
  float GetFactorRankEnemy();
  static int ConvertRank(RankID rank);
  /// The same for a rank's number; a number that is no rank is tier 0.
  static int ConvertIndexRank(int rank);
  void SetActiveHero(HeroID id);
  void SetActiveEnemy(HeroID id);
  void _OnClickFight();
  /// Starts the tutorial check after half a second.
  void CheckTutorial();

 private:
  /// The widgets of one side, so that the rules that both sides share are written once.
  struct Side {
    Ref<Label>& txtName;
    Ref<Label>& txtBtnOk;
    Ref<kit::ButtonFace>& imgBtnOk;
    Ref<FighterFigure>& figure;
    Ref<GameObject>& objArrow;
    Ref<GameObject>& objCurrent;
    Ref<kit::RankWidget>& imgRank;
  };
  Side Player() {
    return {txtName_Player, txtBtnOk_Player, imgBtnOk_Player, arrHero, objArrow_Player, objHeroCurrent, imgRank};
  }
  Side Enemy() {
    return {txtName_Enemy, txtBtnOk_Enemy, imgBtnOk_Enemy, arrEnemy, objArrow_Enemy, objEnemyCurrent, imgRankEnemy};
  }

  void Build() override;
  View HeroTile(HeroID id);
  View SideView(Side side, bool isPlayer);
  void _Init();
  void InitDropdown();
  void ShowHero(Side side, HeroID id);
  static void SetButton(Side side, int look, Key text);
  int TierOf(HeroID id) const;
  ItemHeroSelectVerus* Tile(HeroID id) const;
  Routine IECheckTutorial(float time);
};

}  // namespace brawlora
