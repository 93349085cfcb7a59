#include "battle/match/game_manager.h"
#include "engine/services/audio.h"
#include "engine/ui/label.h"
#include "foundation/audio/sound_control_in_game.h"
#include "foundation/localization/localize.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/variable_system.h"
#include "modes/results/form_lose.h"
#include "online/ads/ad_mediation_manager.h"

namespace brawlora {
namespace {

constexpr int kCountFrom = 10;
/// The close button does nothing until the count is down to this.
constexpr int kCloseFrom = 7;

}  // namespace

void FormSaveMe::Open() {
  FormBase::Open();
  const GameMode mode = VariableSystem::gameMode;
  txtTitle->SetText(Localize(mode == GameMode::Challenge        ? Key::TitleSaveMeChallenge
                             : mode == GameMode::PowerChallenge ? Key::TitleSaveMePCMode
                                                                : Key::TitleSaveMe));
  obBtnVideo->SetActive(mode != GameMode::Challenge && mode != GameMode::PowerChallenge);
  objBtnBuyIAP->SetActive(mode == GameMode::Challenge);
  objBtnIapPCMode->SetActive(mode == GameMode::PowerChallenge);
  txtCountSave->SetText(std::to_string(kCountFrom));
  countdown_.Stop();
  countdown_ = Run(IESaveMe());
}

Routine FormSaveMe::IESaveMe() {
  countSave = kCountFrom;
  while (true) {
    if (countSave <= 0) {
      GameManager::Instance()->OnLose();
      Close();
      co_return;
    }
    if (pauseRun) {
      co_await NextTick();
      continue;
    }
    --countSave;
    if (SoundControlInGame* sound = SoundControlInGame::Instance(); sound && VariableSystem::IsSound) {
      sound->PlaySoundUI(UiSound::kClick);
    }
    txtCountSave->SetText(std::to_string(countSave));
    co_await Seconds(1);
  }
}

void FormSaveMe::CloseButton() {
  if (countSave > kCloseFrom) return;
  StopCount();
  GameManager::Instance()->OnLose();
  Close();
}

void FormSaveMe::_OnClickWatchVideo() {
  if (SoundControlInGame* sound = SoundControlInGame::Instance()) sound->PlaySoundUI(UiSound::kClick);
  if (AdMediationManager::Instance()->isVideoAvail) pauseRun = true;
  CC_Interface::current->ShowRewardAds([this] { OnCallbackSaveMe(); }, "rewardads_saveme", VariableSystem::LevelMax);
}

void FormSaveMe::OnCallbackSaveMe() { GameManager::Instance()->OnOpenAreyouReady(); }

void FormSaveMe::OnCallbackIAPSuccess() { GameManager::Instance()->OnOpenAreyouReady(); }

void FormSaveMe::_OnClickBuyIap() { CC_Interface::current->PurchaseItem(IAP_Product::brw_challengechance1); }

void FormSaveMe::_OnClickBuyIapPcMode() { CC_Interface::current->PurchaseItem(IAP_Product::brw_challengechance1); }

void FormSaveMe::StopCount() { countdown_.Stop(); }

}  // namespace brawlora
