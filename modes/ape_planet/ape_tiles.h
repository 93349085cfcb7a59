// The two kinds of tile on the ape planet's entry popup: a difficulty, which is locked, open or beaten and can be
// chosen while open, and one reward of the chosen difficulty.
#pragma once

#include "foundation/data/rewards.h"
#include "foundation/ui/form_base.h"
#include "modes/ape_planet/data_ape_planet_mode.h"

namespace brawlora {

class PopupPlayApePlanet;

class ItemGamemodeApe : public Component {
 public:
  /// A `ModeApe`.
  int idMode = 0;
  Ref<GameObject> objSelect, objLocked, objWinner;
  StatusMode statusMode = StatusMode::Lock;
  Ref<PopupPlayApePlanet> popup;

  void OnLock();
  void OnOpen();
  void OnWinner();
  void OnDeSelect() const { objSelect->SetActive(false); }
  /// Chooses this difficulty, if it is open.
  void _OnClickSelect();
  /// As the difficulty's row says.
  void ShowStatus(StatusMode status);
};

class ItemGiftApePlanet : public Component {
 public:
  Ref<Image> imgCoin, imgCoinPvp, imgSouls;
  Ref<Label> txtGift;

  /// Shows only the icon of the reward's kind.
  void Init(const RewardData& reward);
};

/// A reward's tile, with an icon for each kind. It is filled by `Init`.
View GiftTile(Ref<ItemGiftApePlanet>& slot, float size);

}  // namespace brawlora
