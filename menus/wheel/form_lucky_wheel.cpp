/*
 * Passes the screen's buttons on to the spin controller and the wheel, and keeps the screen open
 * during a spin. The paid and VIP buttons go to the controller, the free one to the wheel, and the
 * video one first shows an ad whose callback asks the controller for the round. `IsSpinning` reads
 * the controller's flag, which both the video button and `Close` check.
 */
#include "menus/wheel/form_lucky_wheel.h"

#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "menus/rewards/form_free_coin.h"
#include "menus/wheel/mini_game.h"
#include "menus/wheel/prize_wheel.h"

namespace brawlora {
namespace {

using Zorb::MiniGames::MiniGame_Controller;

constexpr const char* kVideoPlacement = "rewardads_luckywheel";

}  // namespace

void FormLuckyWheel::Open() {
  FormBase::Open();
  UpdateTxtCoin();
}

void FormLuckyWheel::UpdateTxtCoin() {
  // `txtCoin` is bound in `Build`, so the page has to exist before the label is filled.
  EnsureBuilt();
  GetCoin(txtCoin.Get());
}

bool FormLuckyWheel::IsSpinning() const { return miniGame_Controller && miniGame_Controller->spinning; }

void FormLuckyWheel::_OnClickWatchAds() {
  PlaySoundClick();
  if (IsSpinning() || !CC_Interface::current) return;
  // The ad may end after the screen is gone, so the callback holds its own `Ref` and tests it
  // before asking for the round.
  const Ref<MiniGame_Controller> controller = miniGame_Controller;
  CC_Interface::current->ShowRewardAds(
      [controller] {
        if (controller) controller->AllowVideoRound();
      },
      kVideoPlacement, VariableSystem::LevelMax);
}

void FormLuckyWheel::StartSpinning() {
  if (prizeWheel) prizeWheel->StartSpinning();
}

void FormLuckyWheel::AllowPayRound() {
  if (miniGame_Controller) miniGame_Controller->AllowPayRound();
}

void FormLuckyWheel::AllowRoundVip() {
  if (miniGame_Controller) miniGame_Controller->AllowRoundVip();
}

void FormLuckyWheel::Close() {
  // The wheel must come to rest, and its prize be on its way, before the screen goes.
  if (IsSpinning()) return;
  MenuManager* menu = MenuManager::Instance();
  const FormBase* freeCoins = menu ? menu->formFreeCoin.Get() : nullptr;
  // With the free coins screen open, the wheel closes onto it and the menu is not asked to show
  // what is under.
  const bool overFreeCoins = freeCoins && freeCoins->isOpened;
  if (menu && !overFreeCoins) menu->ShowWhatIsUnder();
  PlaySoundClick();
  FormBase::Close();
}

}  // namespace brawlora
