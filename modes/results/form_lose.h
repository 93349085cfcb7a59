// The result of a lost story, versus or training fight: how few fighters fail here, the missions that were met all
// the same, the damage per second, and the ways home, to the heroes or back into the fight. It pays nothing.
#pragma once

#include <array>

#include "foundation/ui/form_base.h"

namespace brawlora {

class FormLose : public FormBase {
 public:
  bool isLogLevel = false;
  Ref<Label> txtCoin, txtScore, txtLevel, txtTitleNotPass;
  Ref<GameObject> objTxtLevel, objTxtTitleVersus;
  Ref<GameObject> objGridStar, objGridStarTop;
  std::array<Ref<GameObject>, 3> arrStarsOn, arrStarOnTop;
  std::array<Ref<Label>, 3> arrTxtMission;

  void Open() override;
  /// Writes both numbers as they are. Nothing calls it: a loss pays nothing.
  void _Init(int _coinAdd, int _score);

  void _OnClickHome();
  void _OnClickUpgrade();
  void _OnClickRetry();

 private:
  void Build() override;
  void LogLevel();
  void OnCheckResultMission();
  void OnCheckPush();
  Routine IECheckPush();
};

/// The revive offer, once in a fight: a count from ten, and a revive for a video or, in the daily and the power
/// challenge, for a purchase. Letting the count run out or closing the offer loses the fight.
class FormSaveMe : public FormBase {
 public:
  Ref<Label> txtCountSave, txtTitle;
  int countSave = 0;
  /// A video was started: the count stands still until it is over.
  bool pauseRun = false;
  /// Shown after a revive was granted; its button restarts the fight.
  Ref<GameObject> objPnAreyouready;
  Ref<GameObject> obBtnVideo, objBtnBuyIAP, objBtnIapPCMode;

  void Open() override;
  /// Only once the count is down to seven: the fight is lost.
  void CloseButton();
  void _OnClickWatchVideo();
  void OnCallbackSaveMe();
  void OnCallbackIAPSuccess();
  void _OnClickBuyIap();
  void _OnClickBuyIapPcMode();
  void StopCount();
  void CheckVideoCanPlay() { pauseRun = true; }

 private:
  void Build() override;
  Routine IESaveMe();

  RoutineHandle countdown_;
};

}  // namespace brawlora
