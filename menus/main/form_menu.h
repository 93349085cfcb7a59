// The main menu, which stays open under every other screen of the menu scene: the buttons that lead to them, the box
// of the play-time reward, and two figures on the stage. It is built as the scene starts, so others may use its
// widgets.
#pragma once

#include <array>

#include "foundation/ui/form_base.h"

namespace brawlora {

class FormMenu : public FormBase {
 public:
  /// The badge of the calendar's button.
  Ref<GameObject> objNotifyDaily;
  /// The play-time reward's countdown.
  Ref<Label> txtTimer;
  Ref<GameObject> objBtnDailyChallenge;
  /// The button of the battle pass.
  Ref<GameObject> objDragonMember;

  void Init();
  void Open() override;

  /// Shows or hides the figures after a delay. With `isRandom` it shows a pair that is drawn anew.
  void SetEnableOutline(bool isActive, float timeDelay = 0, bool isRandom = false);
  /// Shows the play-time box as ready or as waiting.
  void OnDoneOnlineReward(bool isDone);
  void ShowIconX2Online(bool isActive);
  void OnCheckShowFlashSale();
  void OnCheckShowDailyChangllenge();
  void RandomMoregames();
  /// Moves the side columns clear of a notch.
  void OnResizeIpX();
  void _OnClickDailyGift();

 private:
  void Build() override;
};

}  // namespace brawlora
