/*
 * Gives a free soul and then locks its tile until the stored end of the cooldown. `AddTime` writes
 * that end, `InitTime` turns it back into seconds left, and `Update` counts them down and unlocks
 * the tile at zero. The black frame is both the look of the lock and the test that
 * `_OnClickWatchAds` makes.
 */
#include "modes/souls/item_soul_free_shop.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/services/store.h"
#include "engine/time/date_time.h"
#include "engine/time/time.h"
#include "engine/ui/label.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/presentation.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "menus/subscription/data_subcription.h"
#include "modes/souls/form_free_soul.h"
#include "modes/souls/form_soul_manager.h"
#include "modes/souls/soul_tables.h"
#include "modes/souls/soul_views.h"

namespace brawlora {
namespace {

constexpr const char* kPlacement = "watchadsfreesoul";
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

}  // namespace

void ItemSoulFreeShop::OnEnable() { _Init(); }

void ItemSoulFreeShop::_Init() {
  if (txtTitleSoul) SoulName(static_cast<SoulsID>(ID)).ShowOn(*txtTitleSoul);
  const bool free = IsForReview() && DataSubcription::IsHeld();
  if (objGetNormal) objGetNormal->SetActive(!free);
  if (objGetForReview) objGetForReview->SetActive(free);
}

void ItemSoulFreeShop::InitTime() {
  const std::string stored = Prefs().GetString(Key());
  // Zero first, so that every way out without a valid end in the future leaves the tile free.
  countdownTimer = 0;
  if (stored.empty()) return;
  const std::optional<DateTime> end = DateTime::Parse(stored);
  const DateTime now = VariableSystem::GetNow();
  // A text that does not read as a time is no cooldown either.
  if (end && *end > now) {
    // Whole seconds only: 90.7 left becomes 90.
    countdownTimer = static_cast<float>(std::floor(*end - now));
  } else {
    Prefs().SetString(Key(), "");
  }
}

void ItemSoulFreeShop::OnApplicationPause(bool /*paused*/) {
  // Time passes in the background without frames, and the owner may have moved the clock meanwhile.
  InitTime();
}

// At zero the stored end is erased as well, so `InitTime` must have run before the first frame, or
// a cooldown from an earlier session would be lost.
void ItemSoulFreeShop::Update() {
  if (countdownTimer > 0) {
    OnCountDownTime();
  } else {
    OnCompletedTimer();
  }
}

void ItemSoulFreeShop::OnCountDownTime() {
  objFrameBlack->SetActive(true);
  txtTimer->Owner().SetActive(true);
  countdownTimer -= Time::Delta();
  // The last step can take the timer below zero, and the clamp keeps a minus sign off the label.
  txtTimer->SetText(FormatTime(std::max(countdownTimer, 0.0f)));
}

void ItemSoulFreeShop::OnCompletedTimer() {
  // This runs on every frame of a free tile, so the store is written only when there is something
  // to clear.
  if (!Prefs().GetString(Key()).empty()) Prefs().SetString(Key(), "");
  objFrameBlack->SetActive(false);
  txtTimer->Owner().SetActive(false);
}

// 3725 seconds give "01:02:05": one hour, 62 % 60 = 2 minutes and a rest of 5. A full 90000
// seconds give "25:00:00".
std::string ItemSoulFreeShop::FormatTime(float seconds) {
  const int hours = static_cast<int>(seconds / kSecondsPerHour);
  // The 60 serves twice, as seconds in a minute and as minutes in an hour.
  const int minutes = static_cast<int>(seconds / kSecondsPerMinute) % kSecondsPerMinute;
  const int rest = static_cast<int>(std::fmod(seconds, static_cast<float>(kSecondsPerMinute)));
  return fmt::format("{:02}:{:02}:{:02}", hours, minutes, rest);
}

void ItemSoulFreeShop::_OnClickWatchAds() {
  if (SoundController* sound = SoundController::Instance()) sound->PlaySoundClick();
  if (objFrameBlack->IsActiveSelf()) return;
  if (IsForReview()) return OnCallbackWatchAds();
  // Without a facade no video can be shown, so there is neither a gift nor a cooldown.
  if (CC_Interface* facade = CC_Interface::current.Get()) {
    facade->ShowRewardAds(
        [self = Ref(*this)] {
          // The video may end after the tile is gone, so the reference is tested before use.
          if (self) self->OnCallbackWatchAds();
        },
        kPlacement, VariableSystem::LevelMax);
  }
}

// The gift is added before the tab's counts are refreshed, so they can show the new soul.
void ItemSoulFreeShop::OnCallbackWatchAds() {
  AddTime(static_cast<float>(timeWait));
  AddGifts();
  MenuManager* menu = MenuManager::Instance();
  if (FormSoulManager* manager = menu ? menu->formSoulManager.Get() : nullptr) {
    if (manager->formFreeSoul) manager->formFreeSoul->SetCountItems();
  }
  souls::PlayRewardSound();
}

// One value sets both the countdown and the stored end, so they agree: 1 hour is 3600 seconds on
// screen and a time 3600 seconds from now in the store.
void ItemSoulFreeShop::AddTime(float hours) {
  const double seconds = static_cast<double>(hours) * kSecondsPerHour;
  countdownTimer = static_cast<float>(seconds);
  Prefs().SetString(Key(), VariableSystem::GetNow().AddSeconds(seconds).ToString());
}

void ItemSoulFreeShop::AddGifts() { FormSoulManager::AddGift(ID, 1, true); }

}  // namespace brawlora
