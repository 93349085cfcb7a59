// A small frame for games of chance with prize slots: the game gathers its slots and runs its rounds, each slot shows
// and pays its prize, and the controller decides which spins the player may start (free, video, paid, member) and
// keeps the free and the video spin's cooldowns across restarts, on the clock that the device's owner cannot move.
// The prize wheel is the one game built on it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/time/date_time.h"
#include "foundation/prelude.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace brawlora::Zorb::MiniGames {

class MiniGame_Controller;
class MiniGame_Reward;

class MiniGame : public Component {
 public:
  Ref<MiniGame_Controller> _Controller;
  /// The parent of the slots' objects.
  Ref<GameObject> _Rewards;
  /// Sets the game up a tick after its object is shown.
  bool _SetupGameOnEnable = false;
  Signal<> _OnStart;

  /// The live slots, in order.
  std::vector<Ref<MiniGame_Reward>> mRewards;

  virtual void SetupGame();
  /// Gathers the slots, hides them, and drops those that cannot win.
  virtual void ApplyLayout();
  virtual void FilterRewards() {}
  virtual bool CanPlayAnotherRound() { return true; }
  virtual void StartRound() {}
  virtual void CancelRound() {}
  /// Draws a slot by weight and takes it out of the list; null when none is left.
  virtual MiniGame_Reward* GetRandomReward();
  virtual int NumChoices() { return 0; }

  /// A free round: at once without a controller, else as the controller decides.
  void TryPlayingRound();
  /// The weight of the slot whose object has that name.
  void SetRewardPriority(std::string_view rewardName, float probability);
  static void ShowObject(GameObject& object);
  static void HideObject(GameObject& object);

 protected:
  void OnEnable() override;
};

class MiniGame_Reward : public Component {
 public:
  /// The slot's weight; 0 or less never wins.
  float Probability = 1;
  /// Shown at the caller's place.
  bool _AttachToCaller = true;
  /// Winning ends the game.
  bool _EndGame = false;
  Signal<MiniGame*> _OnRewarded;
  Signal<MiniGame*> _OnRespin;

  /// The slot has won.
  virtual void Execute(MiniGame& game, GameObject* parent);
  /// The slot won the round before, and a new round begins.
  virtual void Execute2(MiniGame& game, GameObject* parent);
  virtual void Show(GameObject* parent);
  virtual void Hide();
};

class MiniGame_Controller : public Component {
 public:
  static constexpr int kPaidSpinCoins = 1000;
  static constexpr const char* kFreeSpinKey = "nextspinFreeTIme";
  static constexpr const char* kVideoSpinKey = "nextspin";
  static constexpr const char* kMemberSpinKey = "luckywheelbyVip";

  Ref<MiniGame> _Game;

  Ref<Label> CountTimeText;
  Ref<Label> txtCountTimeFree;
  Ref<Label> txtInBtSpin;
  Ref<Label> txtCoinPay;
  /// The price that flies off after a paid spin.
  Ref<Label> txtFly;

  Ref<Button> btnFree;
  /// The free spin's decoration while it is to be had.
  Ref<GameObject> objFreeLit;
  Ref<Button> btnVSpin;
  Ref<Button> btnPay;
  Ref<Button> btnFreeByVip;

  bool _StartGameOnEnable = true;
  float _TimeBeforeStartRound = 0;
  /// Minutes between two video spins, from the served configuration whenever the screen is shown.
  int _TimeToNextRound = 30;
  /// Seconds between two free spins.
  int _TimeToReset = 86400;

  /// A game is set up.
  bool mIsPlaying = false;
  /// A spin is under way; the screen stays open meanwhile.
  bool spinning = false;
  bool isSpinFree = false;
  bool isSpinVideo = false;
  bool isSpinPay = false;
  bool isSpinVip = false;
  /// False while that spin cools down.
  bool flagActiveFree = true;
  bool flagActiveVideo = true;
  float countdownTimeFree = 0;
  float countdowntime = 0;
  int hour1 = 0, minutes1 = 0, seconds1 = 0;
  int minutes = 0, seconds = 0;

  virtual void StopGame() { mIsPlaying = false; }
  virtual void ResetGame();

  /// What showing its object does: the served video cooldown, the price texts, and a fresh game.
  void OnShown();
  void InitMinigame();
  void StartGame();
  /// Reads both cooldowns from the store.
  void InitTimer();
  void ValidateRound();
  void AllowRound();
  /// After a rewarded video.
  void AllowVideoRound();
  void AllowPayRound();
  void AllowRoundVip();
  void OnReadyForNextRound();
  void DenyRound();
  void CheckVip() {}
  static int DateToSecond(double seconds) { return static_cast<int>(seconds); }
  void ChangeColorText(bool isActive);
  void SetTimeFree();
  void SetTimeVideo();

 protected:
  void OnEnable() override;
  void OnApplicationPause(bool paused) override;
  void Update() override;

 private:
  /// The cooldown's end, or nothing when the stored text is empty or unreadable.
  static std::optional<DateTime> StoredEnd(const char* key);
  void SetFreeButton(bool active);
  void SetInteractable(const Ref<Button>& button, bool on);
  void ShowText(const Ref<Label>& text, bool shown);
};

}  // namespace brawlora::Zorb::MiniGames
