#include "modes/select/form_select_mode.h"

#include <fmt/core.h>

#include "engine/services/device.h"
#include "engine/ui/label.h"
#include "foundation/core/utils.h"
#include "foundation/localization/localize.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/variable_system.h"
#include "menus/main/form_menu.h"
#include "menus/menu_manager.h"
#include "menus/subscription/data_subcription.h"
#include "menus/system/form_update.h"
#include "modes/ape_planet/form_ape_planet.h"
#include "modes/pvp/form_pvp.h"
#include "modes/select/form_select_hero_story.h"
#include "modes/story/form_story.h"
#include "modes/tower/form_tower_mode.h"
#include "modes/versus/form_verus.h"

namespace brawlora {
namespace {

constexpr float kNoticeSeconds = 1.5f;

MenuManager& Menu() { return *MenuManager::Instance(); }

}  // namespace

void FormSelectMode::Open() {
  EnsureBuilt();
  // The card shows where the road stands; the isle's lock goes by the same progress as its gate.
  txtLevelStory->SetText(fmt::format("{} {}", Localize(Key::Level), VariableSystem::LevelMax.Get()));
  objLockTournament->SetActive(VariableSystem::LevelMax <= kApePlanetAfterLevel);
  // A subscriber's coins double in these two modes.
  const bool subscribed = DataSubcription::IsHeld();
  objTitleSubStory->SetActive(subscribed);
  objTitleSubPowerMode->SetActive(subscribed);
  FormBase::Open();
}

void FormSelectMode::Close() {
  PlaySoundClick();
  FormBase::Close();
}

void FormSelectMode::_OnClickStoryMode() {
  PlaySoundClick();
  VariableSystem::gameMode = GameMode::Story;
  Menu().formStory->Open();
  Close();
}

void FormSelectMode::_OnClickVerusMode() {
  PlaySoundClick();
  // The versus set-up sets the mode itself, at its fight button.
  Menu().formVerus->Open();
}

void FormSelectMode::_OnClickTrainingMode() {
  PlaySoundClick();
  VariableSystem::gameMode = GameMode::Trainning;
  Menu().formSelectHeroStory->Open();
}

void FormSelectMode::_OnClickMiniMode() {
  PlaySoundClick();
  OpenComingSoon();
}

void FormSelectMode::OpenComingSoon() { Run(IETurnOffObj(imgCommingSoon)); }

void FormSelectMode::_OnClickPowerMode() {
  PlaySoundClick();
  VariableSystem::gameMode = GameMode::PowerChallenge;
  Menu().formTowerMode->Open();
}

void FormSelectMode::_OnClickTournamentMode() {
  PlaySoundClick();
  // By the highest level reached, not by the one last looked at, so that choosing an early level never locks the isle.
  if (VariableSystem::LevelMax > kApePlanetAfterLevel) {
    VariableSystem::gameMode = GameMode::ApePlanet;
    Menu().formApePlanet->Open();
  } else {
    Run(IETurnOffObj(imgNeedUnlockFirst));
  }
}

void FormSelectMode::_OnClickPvp() {
  PlaySoundClick();
  if (!CheckUpdateVersion()) return;
  VariableSystem::gameMode = GameMode::Pvp;
  Menu().formPvp->Open();
  Close();
}

bool FormSelectMode::CheckUpdateVersion() {
  const float served = CC_Interface::current ? CC_Interface::current->version : 0;
  if (served <= Utils::GetFloat(Device().applicationVersion)) return true;
  Menu().formUpdate->Open();
  return false;
}

void FormSelectMode::_OnClickClose() {
  Menu().formMenu->SetEnableOutline(true);
  Close();
}

Routine FormSelectMode::IETurnOffObj(Ref<GameObject> object) {
  object->SetActive(true);
  co_await Seconds(kNoticeSeconds);
  if (object) object->SetActive(false);
}

}  // namespace brawlora
