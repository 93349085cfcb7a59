// Three ways to free coins: a video with a cooldown set by the served configuration, joining the community once, and
// the lucky wheel.
#pragma once

#include "foundation/ui/form_base.h"

namespace brawlora {

class FormFreeCoin : public FormBase {
 public:
  static constexpr const char* kJoinedKey = "joingr";
  /// The end of the video's cooldown, on the clock that the device's owner cannot move.
  static constexpr const char* kVideoKey = "WatchedvideoCoin_FreeShop";

  /// Coins for a video, and for joining the community.
  int coinGet = 0;
  int coinJoin = 0;
  /// Seconds between two videos.
  int timeWatchVideoFreeCoin = 600;
  float countdowntime_Video = 0;
  bool isWaitingForCanWatchAds = false;

  void Open() override;
  void Close() override;
  bool IsJoinGroup() const { return isJoinGroup; }
  void IsJoinGroup(bool joined);

  void _JoinCommunity();
  void _OnClickWatchVideo();
  void OnCallbackWatchAds();
  void AddTime();
  void InitTimer();
  void _OnClickLuckyWheel();

 private:
  void Build() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  bool isJoinGroup = false;
  Ref<Label> txtCoins, txtCoinWatchVideo, txtCoinJoin, txt_TimeCoin, txtJoin;
  Ref<GameObject> img_BlackTime, obj_CoinJoinGr, objJoinGroup;
  Ref<kit::ButtonFace> btnJoin;
};

}  // namespace brawlora
