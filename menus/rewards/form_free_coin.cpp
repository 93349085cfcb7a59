/*
 * Runs the free coins page: pays for videos and for joining, and keeps the cooldown between
 * videos. Open reads the amounts and the cooldown's length, then InitTimer restores a cooldown
 * that is still running from its stored end. From there Update counts down in memory and switches
 * the panel that covers the video button, and that panel is what _OnClickWatchVideo checks. A
 * finished video goes through OnCallbackWatchAds, which pays and calls AddTime to start the next
 * wait.
 */
#include "menus/rewards/form_free_coin.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/services/store.h"
#include "engine/time/date_time.h"
#include "engine/time/time.h"
#include "engine/ui/label.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/core/utils.h"
#include "foundation/localization/localize.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/presentation.h"
#include "foundation/player/variable_system.h"
#include "foundation/ui/kit.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_get_coin.h"
#include "menus/rewards/reward_tables.h"
#include "menus/wheel/form_lucky_wheel.h"
#include "modes/souls/form_soul_manager.h"
#include "online/logger/log_manager.h"

namespace brawlora {
namespace {

constexpr const char* kPlacement = "rewardads_freecoin";

}  // namespace

void FormFreeCoin::Open() {
  // The labels set below are bound in Build, so this must come first.
  EnsureBuilt();
  coinGet = RewardTables::Get().coinGet;
  coinJoin = RewardTables::Get().coinJoinCommunity;
  // Without the interface the length keeps its last value, 600 seconds at first.
  if (CC_Interface::current) timeWatchVideoFreeCoin = CC_Interface::current->timeWatchAdsFreeCoin;
  IsJoinGroup(Prefs().GetInt(kJoinedKey) == 1);
  txtCoinWatchVideo->SetText("+" + Core::Util::Utils::formatStringWithDot(coinGet));
  txtCoinJoin->SetText("+" + Core::Util::Utils::formatStringWithDot(coinJoin));
  InitTimer();
  objJoinGroup->SetActive(!CC_Interface::current || CC_Interface::current->isOpenJoinGroup);
  FormBase::Open();
  GetCoin(txtCoins.Get());
}

void FormFreeCoin::IsJoinGroup(bool joined) {
  // The flag is set even when the page is not built yet; only the widgets have to wait.
  isJoinGroup = joined;
  if (!IsBuilt()) return;
  txtJoin->SetText(Localize(joined ? Key::Joined : Key::Join));
  btnJoin->tone = joined ? Tone::Secondary : Tone::Primary;
  obj_CoinJoinGr->SetActive(!joined);
}

void FormFreeCoin::_JoinCommunity() {
  PlaySoundClick();
  if (CC_Interface::current) CC_Interface::current->JoinGroup();
  // JoinGroup is called on every press; the reward below is paid only until the flag is set.
  if (isJoinGroup) return;
  LogManager::LogResource("source", "joinCommunity", "", "coin", coinJoin, VariableSystem::LevelMax);
  if (MenuManager* menu = MenuManager::Instance(); menu) {
    menu->formPopupGetCoin->_Init(coinJoin, 0);
  }
  VariableSystem::AddCoins(coinJoin);
  Prefs().SetInt(kJoinedKey, 1);
  IsJoinGroup(true);
}

void FormFreeCoin::_OnClickWatchVideo() {
  if (img_BlackTime && img_BlackTime->IsActiveSelf()) return;
  // A member of the pass in the review presentation gets the coins without the video.
  if (IsForReview() && VariableSystem::IsVipBattlePass) return OnCallbackWatchAds();
  if (!CC_Interface::current) return;
  const Ref<FormFreeCoin> self = this;
  CC_Interface::current->ShowRewardAds(
      [self] {
        // The form may be gone by the time the video ends, so the reference is tested before use.
        if (self) self->OnCallbackWatchAds();
      },
      kPlacement, VariableSystem::LevelMax);
}

void FormFreeCoin::OnCallbackWatchAds() {
  VariableSystem::AddCoins(coinGet);
  VariableSystem::LogResource("source", "watchadsfreecoin", coinGet);
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound(MenuSound::kCoins);
  if (MenuManager* menu = MenuManager::Instance(); menu) {
    menu->formPopupGetCoin->_Init(coinGet, 0);
  }
  AddTime();
  GetCoin(txtCoins.Get());
}

void FormFreeCoin::AddTime() {
  // The countdown drives the display, while the stored end outlives the form. With 600 seconds,
  // both stand for ten minutes from now.
  countdowntime_Video = static_cast<float>(timeWatchVideoFreeCoin);
  Prefs().SetString(kVideoKey, Clock::SteadyNow().AddSeconds(timeWatchVideoFreeCoin).ToString());
}

void FormFreeCoin::InitTimer() {
  // A stored end that cannot be read counts as none.
  const std::optional<DateTime> end = DateTime::Parse(Prefs().GetString(kVideoKey));
  const DateTime now = Clock::SteadyNow();
  if (end && *end > now) {
    // Whole seconds only: 125.8 left becomes 125.
    countdowntime_Video = static_cast<float>(std::floor(*end - now));
    return;
  }
  countdowntime_Video = 0;
  if (!Prefs().GetString(kVideoKey).empty()) Prefs().SetString(kVideoKey, "");
}

void FormFreeCoin::OnApplicationPause(bool paused) {
  if (paused) InitTimer();
}

void FormFreeCoin::Update() {
  if (!IsBuilt()) return;
  GetCoin(txtCoins.Get());
  // This branch also runs on every frame without a cooldown, so the stored end is cleared only if
  // there is one, which spares a write each time.
  if (countdowntime_Video <= 0) {
    if (!Prefs().GetString(kVideoKey).empty()) Prefs().SetString(kVideoKey, "");
    img_BlackTime->SetActive(false);
    isWaitingForCanWatchAds = false;
    return;
  }
  img_BlackTime->SetActive(true);
  isWaitingForCanWatchAds = true;
  countdowntime_Video -= Time::Delta();
  // A long frame can carry the countdown below zero, so what is shown stops at 0. A countdown of
  // 83.6 is cut to 83 and reads 0:01:23.
  const int left = std::max(0, static_cast<int>(countdowntime_Video));
  txt_TimeCoin->SetText(fmt::format("{}:{:02}:{:02}", 0, left / 60 % 60, left % 60));
}

void FormFreeCoin::_OnClickLuckyWheel() {
  PlaySoundClick();
  MenuManager* menu = MenuManager::Instance();
  if (!menu) return;
  menu->formLuckyWheel->Open();
  // It leaves at once, without its closing, and the wheel's own close leads home.
  isOpened = false;
  Owner().SetActive(false);
}

void FormFreeCoin::Close() {
  if (MenuManager* menu = MenuManager::Instance()) menu->ShowWhatIsUnder(menu->formSoulManager.Get());
  FormBase::Close();
}

}  // namespace brawlora
