/*
 * Runs the promotion popup from offer to payout. `OfferAfterResult` keeps its counter and shown
 * flag in VariableSystem, so they do not depend on one popup object, and it calls `_InitPush` only
 * when its conditions hold. `_InitPush` fills the views from the facade, and the button leads to
 * `_OnClickDownload`, which works out the reward afresh through `Reward`.
 */
#include "online/promotion/form_push.h"

#include <algorithm>

#include "battle/match/game_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/variable_system.h"
#include "menus/popups/popup_get_coin.h"
#include "online/promotion/cc_push_more_games.h"
#include "online/promotion/form_rate.h"

namespace brawlora {

void FormPush::_InitPush() {
  const CC_Interface* facade = CC_Interface::current.Get();
  if (!facade || facade->linkIconPush.find("http") == std::string::npos) return;
  // The views are bound while the popup is built, so this has to come before the first use of
  // `txtPush`, `imgPush` or `txtCoin`.
  EnsureBuilt();
  txtPush->SetText(facade->nameGamePush);
  if (CC_PushMoreGames* promotion = CC_PushMoreGames::current.Get()) promotion->CreateIconPush(*imgPush);
  txtCoin->SetText("+" + std::to_string(Reward()));
  Open();
}

void FormPush::_OnClickDownload() {
  PlaySoundClick();
  CC_Interface* facade = CC_Interface::current.Get();
  if (!facade) return;
  const int coins = Reward();
  VariableSystem::AddCoins(coins);
  if (GameManager* game = GameManager::Instance(); game && game->popupGetGift) game->popupGetGift->_Init(coins, 0);
  facade->OnDownloadedGame();
  Close();
}

int FormPush::Reward() {
  const CC_Interface* facade = CC_Interface::current.Get();
  return facade ? std::max(facade->coinAddPush, 0) : 0;
}

void FormPush::OfferAfterResult() {
  // Counted before any early return, so results without an offer add up too. After an offer resets
  // it to 0, the next two results leave it at 1 and 2; the third makes it 3, which is no longer
  // below the limit.
  VariableSystem::CountMatchShowPush = VariableSystem::CountMatchShowPush + 1;
  GameManager* game = GameManager::Instance();
  const CC_Interface* facade = CC_Interface::current.Get();
  if (!game || !game->formPush || !facade) return;
  const bool rating = game->formRate && game->formRate->isOpened;
  if (VariableSystem::CountMatchShowPush < kResultsBetweenOffers ||
      VariableSystem::CountOpenGame < kFirstLaunchOffered || VariableSystem::isShowPush || rating ||
      !facade->isOpenShowPush || facade->CheckDownloadedGame()) {
    return;
  }
  game->formPush->_InitPush();
  VariableSystem::isShowPush = true;
  VariableSystem::CountMatchShowPush = 0;
}

}  // namespace brawlora
