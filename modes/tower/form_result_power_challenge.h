// The end of a tower run, after the hero's last fall: the floor reached, the best floor, the coins of the run (doubled
// where the player's purchases say so) and the souls it won, with the ways home and back to the tower's screen.
#pragma once

#include <vector>

#include "foundation/data/enums.h"
#include "foundation/ui/form_base.h"

namespace brawlora {

class FighterFigure;

/// One soul tier's count on the result.
class ItemResultPowerMode : public Component {
 public:
  explicit ItemResultPowerMode(SoulsID soul) : soulsId(soul) {}

  SoulsID soulsId;
  Ref<Label> txtCount;

  void _Init(int count);
};

class FormResultPowerChallenge : public FormBase {
 public:
  Ref<Label> txtThisRecord, txtYourTopRecord, txtCoinEarn, txtPlayMore;
  std::vector<Ref<ItemResultPowerMode>> arrItemsResult;
  Ref<GameObject> objX2, rectbtnHome, rectbtnRetry, objImgHero;
  /// Joins used today, as the result was shown.
  int indexJoin = 0;

  void Open() override;
  void _Init();
  /// Pays the run's coins once more, from floor 2 on.
  void AddX2CoinReward();
  void _OnClickHome();
  void _OnClickPlayMore();

 private:
  void Build() override;
  /// The coins that the run paid, as the battle counts them.
  static int RunCoins();

  Ref<FighterFigure> figureHero;
  /// The souls' caption and row, shown when the run won any.
  Ref<GameObject> objLoot;
};

}  // namespace brawlora
