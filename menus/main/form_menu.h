// The main menu, which stays open under every other screen of the menu scene: the buttons that lead to them, the box
// of the play-time reward, and two figures on the stage. It is built as the scene starts, so others may use its
// widgets.
#pragma once

#include <array>

#include "foundation/ui/form_base.h"

namespace brawlora {

class FormMenu : public FormBase {
 public:
  /// The two figures of each side of the stage, of which one shows at a time; `rd1` and `rd2` say which.
  std::array<Ref<GameObject>, 2> objChar1Menu, objChar2Menu;
  int rd1 = 0, rd2 = 0;

  /// The badge of the calendar's button.
  Ref<GameObject> objNotifyDaily;
  /// The play-time reward: its countdown, box, badge, glow, and the mark of a doubled reward.
  Ref<Label> txtTimer;
  Ref<Image> imgBoxOnlineReward;
  Ref<GameObject> objNotifyOnline, objLightOnline, objBoxOnline, objX2RewardOnline;
  Ref<kit::BarWidget> imgOnlineProgress;
  Ref<GameObject> objBtnFlashSale, objFlashSaleReview;
  Ref<GameObject> objBtnDailyChallenge, objBtnRaidBoss1, objBtnRaidBoss2;
  /// The button of the hero screen, at which the upgrade tutorial points.
  Ref<GameObject> btnHero;
  /// Shown only in the normal presentation, as are the PvP coins, which the review presentation has no use for.
  Ref<GameObject> objFreeCoin, objWatchAds, objDragonMember, objLuckyWheel, objWalletPvp;
  Ref<Image> imgLogo, imgPack, imgBg;
  /// The icon of one of the maker's other games, changing every few seconds. Hidden until the first has arrived.
  Ref<Image> imgIconMoregames;
  Ref<GameObject> objMoregames;
  Ref<Label> txtCoin, txtCoinPvp, txtLevelPlay;
  /// Seconds on the menu before the first step elsewhere.
  float timeLoadLog = 0;

  void Init();
  void Open() override;

  /// Shows or hides the figures after a delay. With `isRandom` it shows a pair that is drawn anew.
  void SetEnableOutline(bool isActive, float timeDelay = 0, bool isRandom = false);
  /// Shows the play-time box as ready or as waiting.
  void OnDoneOnlineReward(bool isDone);
  void ShowIconX2Online(bool isActive);
  void OnCheckShowFlashSale();
  void OnCheckShowDailyChangllenge();
  void EndLogTime();
  void RandomMoregames();

  void _OnClickGetGiftOnline();
  void _OnClickPlay();
  void _OnClickHero();
  void _OnClickShop();
  void _OnClickPack();
  void _OnClickFreeCoin();
  void _OnClickLuckyWheel();
  void _OnClickDailyGift();
  void _OnClickWatchAds();
  void _OnClickSetting();
  void _OnClickBattlePass();
  void _OnClickOpenSubscription();
  void _OnClickFlashSaleReview();
  void _OnClickOpenSoulManager();
  void _OnClickOpenFlashSale();
  void _OnClickOpenDailyChallenge();
  void _OnClickOpenDailyRaidBoss(int id);
  void _OnClickMoregames();
  void OnClickMoreGames();

 private:
  void Build() override;
  View Stage();
  View Shortcuts();
  View TopBar();
  View PlayTimeBox();
  View Challenges();
  void Update() override;
  Routine IEEnableOutline(bool isActive, float timeDelay, bool isRandom);
  Routine IECheckShowDailyChallenge();
  Routine IEdelayCheckTutHero();
  /// Leaves for another screen: the click, the end of the menu's timing, and the figures hidden.
  void GoTo(FormBase& screen, bool hideFigures = true);
  void RefreshWallets();
};

}  // namespace brawlora
