// A tile of the free-souls tab: one soul of its tier for a rewarded video, then a cooldown whose end is stored, so that
// it outlasts a restart. The stored end is the truth; the countdown on screen is derived from it whenever the tab
// opens, the game is paused or it comes back, and runs on frame time in between.
#pragma once

#include <string>

#include "foundation/ui/form_base.h"

namespace brawlora {

class ItemSoulFreeShop : public Component {
 public:
  static constexpr const char* kKeyPrefix = "keyTimerSoul_";

  /// The tier it gives, from 0.
  int ID = 0;
  std::string keyData = kKeyPrefix;
  /// Hours of the cooldown.
  int timeWait = 1;
  float countdownTimer = 0;

  Ref<GameObject> objFrameBlack;
  Ref<Label> txtTimer, txtTitleSoul;
  /// The two looks of the get button.
  Ref<GameObject> objGetNormal, objGetForReview;

  /// The title, and the get button's look.
  void _Init();
  void InitTime();
  void _OnClickWatchAds();
  void OnCallbackWatchAds();
  void AddTime(float hours);
  void AddGifts();
  /// "hh:mm:ss" for so many seconds; the hours do not wrap.
  static std::string FormatTime(float seconds);

 protected:
  void OnEnable() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  std::string Key() const { return keyData + std::to_string(ID); }
  void OnCountDownTime();
  void OnCompletedTimer();
};

}  // namespace brawlora
