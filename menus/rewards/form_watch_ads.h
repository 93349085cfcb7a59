// Coins for videos, up to 20 a day, and four milestone gifts in every cycle of 100 videos.
#pragma once

#include "foundation/ui/form_base.h"

namespace brawlora {

class ItemGiftWatchAds;

class FormWatchAds : public FormBase {
 public:
  static constexpr int kVideosADay = 20;
  static constexpr int kVideosACycle = 100;

  /// How far along the cycle's bar that many videos are. It is stretched so that the milestones stand evenly.
  static float FillOf(int videos);

  void Open() override;
  void Close() override;
  void SetTextCoin();

 private:
  void Build() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void _Init();
  void InitTime();
  void _OnClickWatchAds();
  void OnCallbackWatchAds();

  std::vector<Ref<ItemGiftWatchAds>> arrGift;
  Ref<kit::BarWidget> imgProcess;
  Ref<Label> txtProcessAll, txtTime, txtCoin, txtToday;
  Ref<GameObject> objTime, btnWatch;
  bool isCountdown = false;
  double countdowntimer = 0;
};

}  // namespace brawlora
