#include "menus/system/form_pause.h"

#include "battle/fighters/enemy/enemy_controller.h"
#include "battle/match/game_manager.h"
#include "engine/time/time.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/variable_system.h"
#include "menus/subscription/data_subcription.h"
#include "menus/system/form_control.h"
#include "menus/system/form_loading.h"

namespace brawlora {
namespace {

constexpr float kHomeDelay = 1;

}  // namespace

void FormPause::Open() {
  FormBase::Open();
  Init();
}

void FormPause::Init() {
  ShowOnOff(imgOnOffMusic, VariableSystem::IsMusic);
  ShowOnOff(imgOnOffSound, VariableSystem::IsSound);
}

void FormPause::_OnClickMusic() {
  PlaySoundClick();
  VariableSystem::IsMusic = !VariableSystem::IsMusic;
  GameManager::Instance()->PlayMusic(VariableSystem::IsMusic);
  Init();
}

void FormPause::_OnClickSound() {
  PlaySoundClick();
  VariableSystem::IsSound = !VariableSystem::IsSound;
  Init();
}

void FormPause::_OnClickControl() {
  PlaySoundClick();
  GameManager::Instance()->formcontrol->Open();
}

void FormPause::_GoHome() {
  GameManager& game = *GameManager::Instance();
  if (VariableSystem::gameMode == GameMode::PowerChallenge) {
    game.OnLose();
    game.enemyController->isFeeze = true;
    game.isEndMatch = true;
    Close();
    return;
  }
  // Neither a player who has bought the removal of ads nor a subscriber is shown one on the way out.
  if (!VariableSystem::IsRemoveAds && !DataSubcription::IsHeld()) {
    CC_Interface::current->ShowInterAds("pause_quitgame", VariableSystem::LevelMax);
  }
  // The loader waits in game time, which the pause has stopped. The fighters stay frozen by `isPaused` meanwhile, and
  // an interstitial stops time again for as long as it shows.
  Time::SetScale(1);
  // As the win screen's home button does.
  game.formLoading->_Init("Menu", kHomeDelay);
}

void FormPause::Close() {
  if (GameManager* game = GameManager::Instance()) game->Resume();
  FormBase::Close();
}

}  // namespace brawlora
