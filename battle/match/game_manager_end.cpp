// The end of a fight: the outcome's stamp, the closing shots and the result screen of the mode.
#include "battle/camera/camera_controller.h"
#include "battle/match/game_manager.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas.h"
#include "foundation/core/utils.h"
#include "foundation/platform/presentation.h"
#include "foundation/player/variable_system.h"
#include "foundation/ui/kit.h"
#include "menus/system/form_loading.h"
#include "modes/ape_planet/form_result_ape_planet.h"
#include "modes/daily_challenge/form_result_challenge_daily.h"
#include "modes/pvp/form_result_pvp.h"
#include "modes/results/form_lose.h"
#include "modes/results/form_win.h"
#include "modes/tower/form_result_power_challenge.h"

namespace brawlora {
namespace {

// The sequence's beats, in seconds.
constexpr float kLastBlow = 0.1f, kOnTheLoser = 1.5f, kOnTheWinner = 1, kBannerShown = 1.5f, kAfterBanner = 0.8f;
// How long the toast of a league win without a connection stays up.
constexpr float kDisconnectShown = 3;

// Puts the shot on one fighter, so exactly one of the two show flags is set. The limit check goes
// off together with the zoom, as in `SetIntroCharging`; the next intro puts both back.
void CloseUp(CameraController& camera, bool onHero) {
  camera.isZoomIn = true;
  camera.isCheckLimit = false;
  camera.isShowTarget1 = onHero;
  camera.isShowTarget2 = !onHero;
}

}  // namespace

// The outcome is stamped before the routine's first wait, so the missions are scored on the record
// as it stands at the final blow, not after the closing shots.
void GameManager::OnWin() {
  StampResult(true);
  Run(IEShowWin());
}

void GameManager::OnLose() {
  StampResult(false);
  Run(IEShowLose());
}

// The first call decides: a later one changes neither `isWinMatched` nor the stars. `isWinMatched`
// has to be set before `OnResultMission`, because `CheckCompletedMission` reads it.
void GameManager::StampResult(bool won) {
  if (isCheckedResultStar) return;
  isCheckedResultStar = true;
  isWinMatched = won;
  if (VariableSystem::gameMode == GameMode::Story) OnResultMission();
}

Routine GameManager::IEShowWin() {
  co_await Seconds(kLastBlow);
  cameraController->isDualTarget = false;
  CloseUp(*cameraController, false);
  co_await Seconds(kOnTheLoser);
  // The tower leaves before `TurnToWinner` and the banner, so the HUD keeps its opacity and its
  // input here.
  if (VariableSystem::gameMode == GameMode::PowerChallenge) {
    co_await IENextFloor();
    co_return;
  }
  TurnToWinner(true);
  co_await Seconds(kOnTheWinner);
  co_await ShowBanner(kWinBanner, kBannerShown, kAfterBanner);
  // `OpenWinScreen` reads `isConnected`, so a league win has to wait for the answer; the other
  // modes go straight on.
  if (VariableSystem::gameMode == GameMode::Pvp) co_await CheckConnection();
  OpenWinScreen();
}

// The waits add up to 0.1 + 1.5 + 1 + 1.5 + 0.8 = 4.9 seconds before the result screen opens.
Routine GameManager::IEShowLose() {
  co_await Seconds(kLastBlow);
  CloseUp(*cameraController, true);
  co_await Seconds(kOnTheLoser);
  TurnToWinner(false);
  co_await Seconds(kOnTheWinner);
  co_await ShowBanner(kLoseBanner, kBannerShown, kAfterBanner);
  OpenLoseScreen();
}

/// The HUD makes way for the winner's pose.
void GameManager::TurnToWinner(bool heroWon) {
  CloseUp(*cameraController, heroWon);
  // Input stops at once while the picture takes 0.4 seconds to fade, so a half-faded button takes
  // no press. The fade is shorter than the `kOnTheWinner` wait, which keeps it clear of the
  // banner.
  canvasGroup->blocksRaycasts = false;
  Tween::Fade(canvasGroup->Owner(), 0, 0.4f);
  heroMarker_->SetActive(false);
}

Routine GameManager::CheckConnection() {
  // Raised before the request, so that a callback that answers at once is not overwritten and the
  // loop below can end.
  awaitsConnection_ = true;
  Utils::IsConnection(*this, [this](bool connected) {
    isConnected = connected;
    awaitsConnection_ = false;
  });
  while (awaitsConnection_) co_await NextTick();
}

void GameManager::OpenWinScreen() {
  switch (VariableSystem::gameMode) {
    case GameMode::Story:
    case GameMode::Versus:
    case GameMode::Trainning:
      formWin->Open();
      break;
    case GameMode::Challenge:
      formResultChallenge->_Init(true);
      break;
    case GameMode::ApePlanet:
      formResultApePlanet->Init(true);
      break;
    case GameMode::Pvp:
      // A win that cannot be reported counts as a loss, and the player is told why.
      formResultPvp->_Init(isConnected);
      if (!isConnected) kit::Toast(Key::TitleLoseNotConnect, kDisconnectShown);
      break;
    default:
      // The tower goes on to its next floor in place, and nothing starts a tournament.
      break;
  }
}

void GameManager::OpenLoseScreen() {
  switch (VariableSystem::gameMode) {
    case GameMode::Story:
    case GameMode::Versus:
    case GameMode::Trainning:
      // An open screen is left as it is, so a second call does not open it again.
      if (!formLose->isOpened) formLose->Open();
      break;
    case GameMode::Pvp:
      formResultPvp->_Init(false);
      break;
    case GameMode::PowerChallenge:
      if (!formResultPCMode->isOpened) formResultPCMode->Open();
      break;
    case GameMode::Challenge:
      // The review presentation has no result for the daily challenge.
      if (IsForReview()) {
        formLoading->_Init("Menu", 1);
      } else {
        formResultChallenge->_Init(false);
      }
      break;
    case GameMode::ApePlanet:
      formResultApePlanet->Init(false);
      break;
    default:
      break;
  }
}

}  // namespace brawlora
