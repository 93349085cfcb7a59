#include <utility>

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

/// The service reports a video on screen a tick or so after it is asked for; one that never comes lets the count go
/// on.
constexpr int kVideoStartTicks = 30;

/// A video on screen or a purchase under way: the player is busy taking the offer, so the count waits for them.
bool OfferIsBeingTaken() {
  return AdMediationManager::Instance()->isShowingAds ||
         (CC_Interface::current && CC_Interface::current->IsPurchasing());
}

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
  bool videoSeen = false;
  int ticksWaitingForVideo = 0;
  bool held = false;
  while (true) {
    if (countSave <= 0) {
      GameManager::Instance()->OnLose();
      Close();
      co_return;
    }
    // Once the video or the purchase is over without a revive, the count goes on from where it stood, with its
    // second in full.
    if (OfferIsBeingTaken()) {
      videoSeen = pauseRun;
      held = true;
      co_await NextTick();
      continue;
    }
    if (pauseRun) {
      if (!videoSeen && ++ticksWaitingForVideo <= kVideoStartTicks) {
        co_await NextTick();
        continue;
      }
      pauseRun = videoSeen = false;
      ticksWaitingForVideo = 0;
    }
    if (std::exchange(held, false)) {
      co_await Seconds(1);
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
