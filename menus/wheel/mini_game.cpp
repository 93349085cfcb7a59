/*
 * Runs the rounds of a prize game and decides when the player may start one. `MiniGame` collects
 * the rewards and draws among them by weight, `MiniGame_Reward` shows itself and reports a win,
 * and `MiniGame_Controller` admits free, video and paid rounds. Starting a round marks its kind
 * and locks buttons; `OnReadyForNextRound` later starts the cooldown that kind owes, and
 * `InitTimer` sets the buttons again. The end of each cooldown is stored in the preferences, and
 * the countdown fields are working copies of the time left.
 */
#include "menus/wheel/mini_game.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/services/store.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/variable_system.h"
#include "foundation/ui/form_base.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_no_coin.h"
#include "menus/wheel/form_lucky_wheel.h"

namespace brawlora::Zorb::MiniGames {
namespace {

constexpr float kBrightLabel = 1;
constexpr float kDimLabel = 143.0f / 255.0f;
/// How long the flown-off price stays in sight.
constexpr float kFlySeconds = 2.3f;
constexpr float kFlyRise = 34;

}  // namespace

// The game.

void MiniGame::OnEnable() {
  if (_SetupGameOnEnable) After(Wait{}, [this] { SetupGame(); });
}

void MiniGame::SetupGame() {
  ApplyLayout();
  _OnStart.Emit();
}

// Rebuilds the list from the children of `_Rewards`, so rewards that `GetRandomReward` took out in
// earlier draws can come back.
void MiniGame::ApplyLayout() {
  mRewards.clear();
  if (_Rewards) {
    for (MiniGame_Reward* reward : _Rewards->GetAllInChildren<MiniGame_Reward>()) mRewards.emplace_back(reward);
  }
  FilterRewards();
  // Hiding comes before the erase, so that a reward without a chance is hidden too and does not
  // stay in sight.
  for (const Ref<MiniGame_Reward>& reward : mRewards) {
    if (reward) reward->Hide();
  }
  std::erase_if(mRewards, [](const Ref<MiniGame_Reward>& reward) { return !reward || reward->Probability <= 0; });
}

MiniGame_Reward* MiniGame::GetRandomReward() {
  float total = 0;
  for (const Ref<MiniGame_Reward>& reward : mRewards) total += reward->Probability;
  if (mRewards.empty()) return nullptr;
  float roll = Random().Range(0.0f, total);
  for (auto it = mRewards.begin(); it != mRewards.end(); ++it) {
    // The last reward is taken whatever is left of the roll, so that rounding in the subtractions
    // cannot end the draw with nothing.
    if (roll < (*it)->Probability || std::next(it) == mRewards.end()) {
      MiniGame_Reward* drawn = it->Get();
      mRewards.erase(it);
      return drawn;
    }
    roll -= (*it)->Probability;
  }
  return nullptr;
}

void MiniGame::TryPlayingRound() {
  // Without a controller nothing restricts play and the round starts at once; otherwise
  // `ValidateRound` either allows or cancels it.
  if (!_Controller) return StartRound();
  _Controller->ValidateRound();
}

// Changes every listed reward of that name. The draw adds up the weights afresh, so the others
// need no adjusting.
void MiniGame::SetRewardPriority(std::string_view rewardName, float probability) {
  for (const Ref<MiniGame_Reward>& reward : mRewards) {
    if (reward && reward->Owner().name == rewardName) reward->Probability = probability;
  }
}

void MiniGame::ShowObject(GameObject& object) { object.SetActive(true); }

void MiniGame::HideObject(GameObject& object) { object.SetActive(false); }

// A slot.

void MiniGame_Reward::Execute(MiniGame& game, GameObject* parent) {
  Show(parent);
  // The game is told to stop before the win is announced, so listeners to `_OnRewarded` run after
  // that.
  if (_EndGame && game._Controller) game._Controller->StopGame();
  _OnRewarded.Emit(&game);
}

void MiniGame_Reward::Execute2(MiniGame& game, GameObject* /*parent*/) { _OnRespin.Emit(&game); }

void MiniGame_Reward::Show(GameObject* parent) {
  Owner().SetActive(true);
  // The reward moves to the caller's place only if it is set to do so and a caller was given;
  // otherwise it appears where it stands.
  if (_AttachToCaller && parent) Owner().SetWorldPosition(parent->WorldPosition());
}

void MiniGame_Reward::Hide() { Owner().SetActive(false); }

// The controller.

void MiniGame_Controller::OnEnable() { OnShown(); }

// Runs whenever the controller is enabled and once more from the screen's `Build`. The first run
// can come before the labels and buttons are bound, which is why each is tested before use.
void MiniGame_Controller::OnShown() {
  if (CC_Interface::current) _TimeToNextRound = CC_Interface::current->timeSpinWait;
  const std::string price = fmt::format("-{}", kPaidSpinCoins);
  if (txtCoinPay) txtCoinPay->SetText(price);
  if (txtFly) txtFly->SetText(price);
  if (_StartGameOnEnable) InitMinigame();
}

void MiniGame_Controller::OnApplicationPause(bool paused) {
  // Coming back to the app reads the stored ends again, since `Update` counts only the frame time
  // it is given.
  if (!paused) InitMinigame();
}

void MiniGame_Controller::InitMinigame() {
  // A new set-up during a spin would rebuild the reward list and reset the buttons under the
  // running round.
  if (spinning) return;
  StartGame();
  InitTimer();
}

void MiniGame_Controller::StartGame() {
  // Must be set before `OnReadyForNextRound`, which does nothing while the game is not playing. A
  // negative `_TimeBeforeStartRound` matches neither branch, so no round is readied here.
  mIsPlaying = true;
  if (_Game) _Game->SetupGame();
  if (_TimeBeforeStartRound > 0) {
    After(_TimeBeforeStartRound, [this] { OnReadyForNextRound(); });
  } else if (_TimeBeforeStartRound == 0) {
    OnReadyForNextRound();
  }
}

void MiniGame_Controller::ResetGame() {
  StopGame();
  StartGame();
}

std::optional<DateTime> MiniGame_Controller::StoredEnd(const char* key) {
  return DateTime::Parse(Prefs().GetString(key));
}

// Sets both cooldowns, their labels and their buttons from the stored end times. An end still
// ahead locks its button and starts the countdown; an end that has passed is cleared and frees the
// button. The flags tell `Update` whether it still has to call back here when a countdown runs
// out.
void MiniGame_Controller::InitTimer() {
  const DateTime now = Clock::SteadyNow();
  // A stored end that cannot be read counts as none, so that a damaged entry cannot hold a spin back for ever.
  if (const std::optional<DateTime> end = StoredEnd(kFreeSpinKey); !end) {
    ShowText(txtCountTimeFree, false);
    SetFreeButton(true);
    flagActiveFree = true;
    ChangeColorText(true);
  } else if (*end > now) {
    // Whole seconds only: an end 90.7 s ahead counts down from 90. The part cut off can leave the
    // countdown at zero just before the real end; `Update` then calls here each frame until the
    // end has passed.
    countdownTimeFree = static_cast<float>(std::floor(*end - now));
    flagActiveFree = false;
    ShowText(txtCountTimeFree, true);
    SetFreeButton(false);
    ChangeColorText(false);
  } else {
    countdownTimeFree = 0;
    ShowText(txtCountTimeFree, false);
    Prefs().SetInt(kMemberSpinKey, 0);
    flagActiveFree = true;
    SetFreeButton(true);
    ChangeColorText(true);
    Prefs().SetString(kFreeSpinKey, "");
  }

  if (const std::optional<DateTime> end = StoredEnd(kVideoSpinKey); end && *end > now) {
    countdowntime = static_cast<float>(std::floor(*end - now));
    flagActiveVideo = false;
    ShowText(CountTimeText, true);
    SetInteractable(btnVSpin, false);
  } else {
    // A missing end and a past one both open the video spin, but only one that could be read has
    // to be cleared.
    if (end) Prefs().SetString(kVideoSpinKey, "");
    countdowntime = 0;
    flagActiveVideo = true;
    ShowText(CountTimeText, false);
    SetInteractable(btnVSpin, true);
  }
}

void MiniGame_Controller::Update() {
  const float step = Time::Delta();
  if (countdowntime > 0) {
    countdowntime -= step;
    // A long frame can take the countdown below zero, and the label must not show a negative time.
    // With 125 s left it reads 02:05.
    const int left = std::max(0, static_cast<int>(countdowntime));
    minutes = left / 60 % 60;
    seconds = left % 60;
    if (CountTimeText) CountTimeText->SetText(fmt::format("{:02}:{:02}", minutes, seconds));
  } else if (!flagActiveVideo) {
    // Setting the flag first makes this a single call per cooldown, unless `InitTimer` finds the
    // end still ahead and lowers the flag again.
    flagActiveVideo = true;
    InitTimer();
  }
  if (countdownTimeFree > 0) {
    countdownTimeFree -= step;
    // Split the same way with hours in front: 3725 s reads 01:02:05.
    const int left = std::max(0, static_cast<int>(countdownTimeFree));
    hour1 = left / 3600 % 24;
    minutes1 = left / 60 % 60;
    seconds1 = left % 60;
    if (txtCountTimeFree) txtCountTimeFree->SetText(fmt::format("{:02}:{:02}:{:02}", hour1, minutes1, seconds1));
  } else if (!flagActiveFree) {
    flagActiveFree = true;
    InitTimer();
  }
}

void MiniGame_Controller::ValidateRound() {
  if (mIsPlaying) {
    AllowRound();
  } else if (_Game) {
    _Game->CancelRound();
  }
}

void MiniGame_Controller::AllowRound() {
  if (spinning) return;
  // Only the kind of spin is noted here. The cooldown starts in `OnReadyForNextRound`, once the
  // round is over.
  isSpinFree = true;
  if (_Game) _Game->StartRound();
  spinning = true;
  SetFreeButton(false);
  ChangeColorText(false);
  SetInteractable(btnVSpin, false);
  SetInteractable(btnPay, false);
}

void MiniGame_Controller::AllowVideoRound() {
  // Asked again because the call comes when the ad ends, and another spin may have started
  // meanwhile.
  if (spinning) return;
  if (_Game) _Game->StartRound();
  spinning = true;
  isSpinVideo = true;
  if (btnFree && btnFree->interactable) {
    SetFreeButton(false);
    ChangeColorText(false);
  }
  SetInteractable(btnVSpin, false);
  SetInteractable(btnPay, false);
}

void MiniGame_Controller::AllowPayRound() {
  // Refused before anything is charged, so that a second tap during a spin costs nothing.
  if (spinning) return;
  // Having exactly the price is enough. With less, the popup opens and nothing is spent or
  // started.
  if (VariableSystem::Coins < kPaidSpinCoins) {
    if (MenuManager* menu = MenuManager::Instance(); menu) menu->formPopupNoCoin->Open();
    return;
  }
  FormBase::PlaySoundClick();
  VariableSystem::SpendCoins(kPaidSpinCoins);
  VariableSystem::LogResource("sink", "luckywheel", kPaidSpinCoins);
  if (MenuManager* menu = MenuManager::Instance(); menu) menu->formLuckyWheel->UpdateTxtCoin();
  if (txtFly) {
    GameObject& fly = txtFly->Owner();
    Tween::KillAll(fly);
    // The tween moves the label itself, so its place is kept by value and put back at the end;
    // otherwise each paid spin would start the flight higher up.
    const Vec2 home = fly.position;
    fly.SetActive(true);
    fly.opacity = 1;
    Tween::MoveY(fly, home.y + kFlyRise, kFlySeconds).Ease(Ease::OutCubic);
    Tween::Fade(fly, 0, kFlySeconds).Ease(Ease::InQuad).OnComplete([&fly, home] {
      fly.SetActive(false);
      fly.position = home;
    });
  }
  isSpinPay = true;
  if (_Game) _Game->StartRound();
  spinning = true;
  SetFreeButton(false);
  SetInteractable(btnVSpin, false);
  SetInteractable(btnPay, false);
}

void MiniGame_Controller::AllowRoundVip() {
  if (btnFreeByVip) btnFreeByVip->Owner().SetActive(false);
  Prefs().SetInt(kMemberSpinKey, 1);
  SetInteractable(btnPay, false);
}

// Called when a game starts as well as between rounds. At a start with no kind of spin marked, it
// only unlocks the paid button.
void MiniGame_Controller::OnReadyForNextRound() {
  if (!mIsPlaying) return;
  if (_Game && !_Game->CanPlayAnotherRound()) return StopGame();
  if (isSpinFree) {
    // The new end has to be stored before `InitTimer` reads it; in the other order the free button
    // would light up again at once.
    SetTimeFree();
    ShowText(txtCountTimeFree, true);
    SetFreeButton(false);
    ChangeColorText(false);
    isSpinFree = false;
    InitTimer();
  }
  if (isSpinVideo) {
    SetTimeVideo();
    ShowText(CountTimeText, true);
    SetInteractable(btnVSpin, false);
    isSpinVideo = false;
    InitTimer();
  }
  // These spins owe no cooldown, but their round locked the other buttons, so `InitTimer` opens
  // again those whose own cooldown allows it.
  if (isSpinPay || isSpinVip) {
    isSpinPay = false;
    isSpinVip = false;
    InitTimer();
  }
  SetInteractable(btnPay, true);
}

void MiniGame_Controller::DenyRound() {
  if (_Game) _Game->CancelRound();
}

void MiniGame_Controller::ChangeColorText(bool isActive) {
  if (txtInBtSpin) txtInBtSpin->SetTextColor(kWhite.WithAlpha(isActive ? kBrightLabel : kDimLabel));
}

void MiniGame_Controller::SetTimeFree() {
  countdownTimeFree = static_cast<float>(_TimeToReset);
  // The end is stored as a point in time and not as seconds left, so the cooldown goes on while
  // the app is closed.
  Prefs().SetString(kFreeSpinKey, Clock::SteadyNow().AddSeconds(_TimeToReset).ToString());
}

void MiniGame_Controller::SetTimeVideo() {
  // `_TimeToNextRound` is in minutes, unlike `_TimeToReset`, which is in seconds: 5 here gives 300
  // s.
  countdowntime = static_cast<float>(_TimeToNextRound * 60);
  Prefs().SetString(kVideoSpinKey, Clock::SteadyNow().AddSeconds(countdowntime).ToString());
}

// The button and the glow behind it change together, so the glow shows only while a free spin can
// be taken.
void MiniGame_Controller::SetFreeButton(bool active) {
  SetInteractable(btnFree, active);
  if (objFreeLit) objFreeLit->SetActive(active);
}

void MiniGame_Controller::SetInteractable(const Ref<Button>& button, bool on) {
  if (button) button->interactable = on;
}

void MiniGame_Controller::ShowText(const Ref<Label>& text, bool shown) {
  // Switches the label's whole object, so what hangs on it, such as a countdown's clock icon, goes
  // with it.
  if (text) text->Owner().SetActive(shown);
}

}  // namespace brawlora::Zorb::MiniGames
