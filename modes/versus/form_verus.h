// The set-up of a versus match: the player picks a hero to play and any owned hero as the computer's, side by side
// with their previews, and a difficulty. The two heroes' rank tiers and the difficulty set the coins that a win pays
// and how much stronger or weaker the opponent is than the player's own hero, whose numbers it copies. Fight hands all
// of it to the battle and goes on to the arena pick.
#pragma once

#include <vector>

#include "foundation/data/enums.h"
#include "foundation/ui/form_base.h"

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

  /// One side of the screen.
  struct Side {
    Ref<Label> txtName, txtBtnOk;
    Ref<kit::ButtonFace> imgBtnOk;
    Ref<GameObject> objArrow;
    Ref<kit::RankWidget> imgRank;
    Ref<FighterFigure> figure;
    Ref<GameObject> objCurrent;
  };
  Side player, enemy;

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
  void SetActiveHero(HeroID id);
  void SetActiveEnemy(HeroID id);
  void _OnClickFight();
  /// Starts the tutorial check after half a second.
  void CheckTutorial();

 private:
  void Build() override;
  View HeroTile(HeroID id);
  View SideView(Side& side, bool isPlayer);
  void _Init();
  void InitDropdown();
  void ShowHero(Side& side, HeroID id);
  int TierOf(HeroID id) const;
  ItemHeroSelectVerus* Tile(HeroID id) const;
  Routine IECheckTutorial(float time);
};

}  // namespace brawlora
