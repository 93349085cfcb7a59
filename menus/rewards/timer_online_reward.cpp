/*
 * Adds each tick's time to the current box's count and saves the sum, so that Init can resume it
 * from the store. When the target is reached, counting stops, the finished state is stored and the
 * main menu is told. Counting starts again only through Init, once the stored done flag is no
 * longer 1 and a box is left.
 */
#include "menus/rewards/timer_online_reward.h"

#include <fmt/core.h>

#include "engine/services/store.h"
#include "engine/time/time.h"
#include "engine/ui/label.h"
#include "foundation/player/key_data.h"
#include "menus/main/form_menu.h"
#include "menus/menu_manager.h"
#include "menus/rewards/reward_tables.h"

namespace brawlora {
namespace {

FormMenu* MainMenu() {
  MenuManager* menu = MenuManager::Instance();
  return menu ? menu->formMenu.Get() : nullptr;
}

}  // namespace

void TimerOnlineReward::Awake() {
  if (instance && instance.Get() != this) {
    Owner().Destroy();
    return;
  }
  instance = this;
  Owner().KeepAcrossScenes();
}

void TimerOnlineReward::Init() {
  const Store& prefs = Prefs();
  indexOnlineReward = prefs.GetInt(KeyData::keyOnlineRewardIndex);
  isDoneRunTime = prefs.GetInt(KeyData::keyOnlineRewardDone) == 1;
  countdowntime = prefs.GetFloat(KeyData::keyTimerOnlineReward);
  if (indexOnlineReward >= RewardTables::kPlayTimeSteps) {
    isRunning = false;
    return;
  }
  isRunning = !isDoneRunTime;
  if (FormMenu* menu = MainMenu(); menu && menu->txtTimer) txtTimer = menu->txtTimer;
}

float TimerOnlineReward::Target() const {
  const auto& targets = RewardTables::Get().timerTarget;
  // After the fifth claim the index is 5, which is clamped to 4, so `at` stays in range.
  return targets.at(static_cast<std::size_t>(std::clamp(indexOnlineReward, 0, int(targets.size()) - 1)));
}

float TimerOnlineReward::Progress() const {
  // Finishing stores a time of 0, so after a restart the division would give 0 for a box that is
  // ready.
  if (isDoneRunTime) return 1;
  return std::clamp(countdowntime / Target(), 0.0f, 1.0f);
}

void TimerOnlineReward::Update() {
  if (!isRunning || isDoneRunTime) return;
  if (countdowntime >= Target()) {
    // Only the stored time goes back to 0; countdowntime keeps its value until Init reads the
    // store again.
    Prefs().SetFloat(KeyData::keyTimerOnlineReward, 0);
    Prefs().SetInt(KeyData::keyOnlineRewardDone, 1);
    if (FormMenu* menu = MainMenu()) menu->OnDoneOnlineReward(true);
    isRunning = false;
    isDoneRunTime = true;
    return;
  }
  countdowntime += Time::Delta();
  const float left = Target() - countdowntime;
  Prefs().SetFloat(KeyData::keyTimerOnlineReward, countdowntime);
  if (txtTimer) {
    const int minute = static_cast<int>(left / 60) % 60, second = static_cast<int>(std::fmod(left, 60.0f));
    // With 125.5 seconds left this reads "0:02:05". The last step may overshoot the target, and
    // the floors of 0 keep a minus sign out of the text.
    txtTimer->SetText(fmt::format("{}:{:02}:{:02}", 0, std::max(minute, 0), std::max(second, 0)));
  }
}

}  // namespace brawlora
