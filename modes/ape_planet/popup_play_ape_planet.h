// The way into today's ape fight: the giant with what is left of it, the three difficulties, the rewards of the one
// chosen, and three kinds of entry. Free fights come first; once they are spent, a fight can be had for a video, with
// a wait between two videos, or with a bought entry, sold in fives and kept across days. An entry is spent when the
// hero pick opens, before the fight.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/ui/form_base.h"
#include "modes/ape_planet/data_ape_planet_mode.h"

namespace brawlora {

class FighterFigure;
class ItemGamemodeApe;
class ItemGiftApePlanet;
class LocalizePrice;

class PopupPlayApePlanet : public FormBase {
 public:
  /// Between two video fights.
  static constexpr float kVideoWait = 1800;
  static constexpr float kVideoWaitSubscribed = 900;
  /// Where the end of that wait is kept, as date-time text; empty when there is none.
  static constexpr char kVideoTurnKey[] = "keytimeVideoAdsTurnApe";
  static constexpr int kFreeFights = 3, kVideoFights = 6;
  /// A purchase brings this many bought fights.
  static constexpr int kFightsBought = 5;

  Ref<FighterFigure> skeletonAnim;
  Ref<Label> txtName, txtHpBoss, txtTitleDay;
  Ref<kit::BarWidget> imgFillHpBoss;
  std::array<Ref<ItemGamemodeApe>, 3> arrItemGameMode;
  std::array<Ref<ItemGiftApePlanet>, 3> arrItemGiftApe;
  Ref<GameObject> objFree, objVideoAndPay, objBtnPay, objBtnFightPay, objTimerVideo;
  /// The weekly subscription's offer while it is not held, and what it gives here while it is.
  Ref<GameObject> objBtnSub, objBenefitSub;
  Ref<kit::ButtonFace> imgBtnFree, imgBtnVideo, imgBtnPay;
  Ref<Label> txtCountFree, txtCountVideo, txtCountFightPay, txtTimeVideo;
  /// The store's price of the bought fights.
  Ref<LocalizePrice> localPricePay;
  /// Seconds left of the wait between videos.
  float countdowntime = 0;
  int minute = 0, second = 0;
  /// Today's difficulties, as the popup first saw them.
  std::vector<LevelApe> arrLevelApe;

  /// Shows that giant, then opens.
  void Init(const std::string& nameSkin, const std::string& nameBoss, const std::string& titleDay);
  void Init();
  void Open() override;
  void InitTimer();
  void OnGetDataMode();
  void GenHpBoss();
  void OnSelectMode();
  void GenRewards();
  /// The entries' buttons look playable or not.
  void GenCheckCanPlay(bool isCanPlay);
  void OnChangSttItemMode(int id);
  void AddTime();

  void _OnClickFreeJoin();
  void _OnClickVideoJoin();
  void OnCallbackWatchAds();
  void _OnClickFightPay();
  void _OnClickPay();
  void OnPurchaseSuccessful();
  void _OnClickSelectMode(int id);
  void _OnClickSub();

 private:
  void Build() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  bool BossStands() const;
  /// On to the hero pick, leaving this popup and the ape screen.
  void GoToFight();
  void ShowCooldown();
  void ShowSubOffer();

  bool tilesShown_ = false;
  /// The buy button, which also does nothing while the giant is down.
  Ref<kit::ButtonFace> buyFace_;
  /// What a purchase brings, shown with the buy button.
  Ref<GameObject> objBuyCount_;
};

}  // namespace brawlora
