// The result of a won story, versus or training fight. It pays the coins (in the story by how often the level has been
// won), shows the star missions and the damage per second, unlocks the next level, offers more coins for a video,
// and leads home, to the heroes or into the next fight.
#pragma once

#include <array>
#include <string>

#include "foundation/ui/form_base.h"

namespace brawlora {

class FormWin : public FormBase {
 public:
  /// What this win paid, before any bonus.
  int coinAdd = 0;
  /// Each of these happens once for each screen.
  bool isLogLevel = false, isLogResoucre = false, isAddLevel = false, isCountMatchWin = false;
  /// This win raised `LevelMax`, or reached the last level.
  bool isAddMaxLevel = false;
  bool isAddCoinByX2Forever = false;

  Ref<GameObject> objTxtLevel, objTxtVersus;
  Ref<Label> txtLevel, txtCoin, txtScore, txtTitlePass;
  /// The praise, by how far the story has come; localised when the screen opens.
  std::array<std::string, 9> lstStr{"Not bad!",      "Good!",    "That's Great!", "So Cool!", "Amazing!",
                                    "Unbelievable!", "Perfect!", "Do you know?",  "GOD LIKE!"};
  Ref<GameObject> objNewRecord;
  Ref<GameObject> objbtnUpgrade, objbtnVerusMenu, objbtnRematch, objbtnNext;
  Ref<GameObject> objX2Watch, objX2Done;
  Ref<GameObject> objPackSub, objX2VipSub;
  Ref<GameObject> popupGiftRandom;
  /// The offer of the double-coin pack, gone once the pack is owned.
  Ref<GameObject> objBuyDoubleCoin;
  /// The three missions: a mark for each, and the stars in a row above.
  Ref<GameObject> objGridStar, objGridStarTop;
  std::array<Ref<GameObject>, 3> arrStarsOn, arrStarOnTop;
  std::array<Ref<Label>, 3> arrTxtMission;

  void Open() override;
  void _Init(int _coinAdd, int _score);

  void _OnClickWatchAdsX2();
  void CallbackWatchAds();
  void _OnClickOpenRewardRd();
  void CallbackOpenRewardRd();
  void _OnClickBuyIAPDoubleCoin();
  /// The double-coin pack was bought here.
  void CallbackIAPDoubleCoin();
  /// The double-coin pack pays its bonus.
  void CallbackWatchAdsAuto();
  /// The subscription pays its bonus.
  void AddCoinBySub();
  /// The subscription was bought while this screen showed.
  void OnGetGiftWhenRegisterSub();

  void _OnClickHome();
  void _OnClickUpgrade();
  void _OnClickVerusMenu();
  void _OnClickRematch();
  void _OnClickNext();

  /// The praise for a level: one word more for every twenty levels.
  std::string CheckShowText(int _level) const;

 private:
  void Build() override;
  void LocalStrText();
  void LogLevel();
  void OnShowStarMission();
  void CheckUnlockNewLevel();
  void CheckCountMatchWin();
  /// Every tenth win may offer the weekly subscription.
  void OnCheckShowSub();
  void OnCheckPush();
  void _OnClickShowSub();
  Routine IECheckMatchWin();
  /// Adds a bonus to what this win has paid, and shows the sum.
  void PayMore(int coins);

  /// The coins that this win has paid so far: the reward and every bonus on top of it.
  int coinsPaid_ = 0;
};

}  // namespace brawlora
