/*
 * Pays random coins for videos, up to the day's limit, and shows progress in the day and in the
 * cycle. The counts live in VariableSystem; _Init redraws the page from them, milestone cards
 * included, and decides whether the day is used up. If so, InitTime works out the seconds to
 * midnight and Update counts them down in place of the watch button. OnCallbackWatchAds raises
 * both counts before it calls _Init, so the twentieth video starts the countdown at once.
 */
#include "menus/rewards/form_watch_ads.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/time/date_time.h"
#include "engine/time/time.h"
#include "engine/ui/label.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/variable_system.h"
#include "foundation/ui/kit.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_get_coin.h"
#include "menus/rewards/item_gift_watch_ads.h"

namespace brawlora {
namespace {

constexpr const char* kPlacement = "rewardads_formwatchads";
/// A video pays from the first up to, but never, the second.
constexpr int kLeastCoins = 200, kMostCoins = 700;
constexpr double kSecondsADay = 86400;

// The bar grows fast up to the second milestone and slower after, so that the four stand evenly along it.
constexpr int kFastUpTo = 20, kMiddleUpTo = 49;
constexpr float kFastStep = 0.025f, kMiddleStep = 0.0077f, kSlowStep = 0.005f;

}  // namespace

float FormWatchAds::FillOf(int videos) {
  // Adds one step per video, counted from 0, so 21 videos get the fast step and the next 29 the
  // middle one. FillOf(20) is 20 x 0.025 = 0.5; FillOf(50) is 0.525 + 29 x 0.0077 = 0.748;
  // FillOf(100) adds 50 x 0.005 and ends at 0.998.
  float fill = 0;
  for (int video = 0; video < videos; ++video) {
    fill += video <= kFastUpTo ? kFastStep : video <= kMiddleUpTo ? kMiddleStep : kSlowStep;
  }
  return fill;
}

void FormWatchAds::Open() {
  _Init();
  InitTime();
  SetTextCoin();
  FormBase::Open();
}

void FormWatchAds::SetTextCoin() {
  EnsureBuilt();
  GetCoin(txtCoin.Get());
}

void FormWatchAds::_Init() {
  EnsureBuilt();
  // Clamped for display, so a count past its limit does not show as 21/20 or 101/100.
  const int today = std::clamp<int>(VariableSystem::CountWatchAds, 0, kVideosADay);
  const int cycle = std::clamp<int>(VariableSystem::CountWatchAdsAll, 0, kVideosACycle);
  txtProcessAll->SetText(fmt::format("{}/{}", cycle, kVideosACycle));
  imgProcess->FillTo(FillOf(cycle), 0.4f);
  txtToday->SetText(fmt::format("{}/{}", today, kVideosADay));
  for (const Ref<ItemGiftWatchAds>& gift : arrGift) gift->_Init();
  isCountdown = today >= kVideosADay;
  if (isCountdown) InitTime();
}

void FormWatchAds::InitTime() {
  if (!isCountdown) return;
  const DateTime now = Clock::SteadyNow();
  // The seconds since midnight are taken from the whole day: at 23:59:30 that is 86400 - 86370 =
  // 30.
  countdowntimer = kSecondsADay - (now.Hour() * 3600 + now.Minute() * 60 + now.Second());
}

void FormWatchAds::Update() {
  if (!IsBuilt()) return;
  objTime->SetActive(isCountdown);
  if (btnWatch) btnWatch->SetActive(!isCountdown);
  if (!isCountdown) return;
  // Past midnight it waits at nothing until the new day's reset, rather than counting below it.
  countdowntimer = std::max(0.0, countdowntimer - Time::Delta());
  const int left = static_cast<int>(countdowntimer);
  txtTime->SetText(fmt::format("{:02}:{:02}:{:02}", left / 3600 % 24, left / 60 % 60, left % 60));
}

void FormWatchAds::OnApplicationPause(bool paused) {
  if (paused) InitTime();
}

void FormWatchAds::_OnClickWatchAds() {
  // The countdown's object doubles as the day's limit: while it shows, a press starts no video.
  if (objTime && objTime->IsActiveSelf()) return;
  if (!CC_Interface::current) return;
  const Ref<FormWatchAds> self = this;
  CC_Interface::current->ShowRewardAds(
      [self] {
        if (self) self->OnCallbackWatchAds();
      },
      kPlacement, VariableSystem::levelStoryCurrent.idLevel);
}

void FormWatchAds::OnCallbackWatchAds() {
  const int coins = Random().Range(kLeastCoins, kMostCoins);
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound(MenuSound::kCoins);
  VariableSystem::AddCoins(coins);
  SetTextCoin();
  if (MenuManager* menu = MenuManager::Instance(); menu) {
    menu->formPopupGetCoin->_Init(coins, 0);
  }
  VariableSystem::CountWatchAds = VariableSystem::CountWatchAds + 1;
  VariableSystem::CountWatchAdsAll = VariableSystem::CountWatchAdsAll + 1;
  _Init();
  VariableSystem::LogResource("source", "formwatchads", coins);
}

void FormWatchAds::Close() {
  PlaySoundClick();
  if (MenuManager* menu = MenuManager::Instance()) menu->ShowWhatIsUnder();
  FormBase::Close();
}

}  // namespace brawlora
