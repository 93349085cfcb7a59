/*
 * Runs the coin shop: opening it refreshes the balance, chooses one of two shelves and fills in
 * the amounts. A buy button passes its product to the platform facade, and the coins are granted
 * only when PurchaseSuccessful is called. A product's enum value is also its index in arrCoins.
 */
#include "menus/shop/form_shop.h"

#include "battle/match/game_manager.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/core/utils.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/presentation.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_get_coin.h"
#include "modes/souls/form_soul_manager.h"

namespace brawlora {

void FormShop::Open() {
  _Init();
  FormBase::Open();
}

// EnsureBuilt comes first because the labels and shelves used below are bound during the build.
// Both shelves get their amounts, and only one is left active.
void FormShop::_Init() {
  EnsureBuilt();
  GetCoin(txtCoins.Get());
  const bool review = IsForReview();
  objReal->SetActive(!review);
  objFake->SetActive(review);
  for (const auto& shelf : arrTxtCoins) {
    for (std::size_t i = 0; i < arrCoins.size(); ++i) shelf[i]->SetText(Utils::formatStringWithDot(arrCoins[i]));
  }
}

void FormShop::_IapItems(int id) {
  PlaySoundClick();
  if (id < 0 || id >= ShopTables::kCoinProducts) return;
  iapProduct = static_cast<IAP_Product>(id);
  if (CC_Interface* facade = CC_Interface::current.Get()) facade->PurchaseItem(iapProduct);
}

void FormShop::PurchaseSuccessful(IAP_Product product) {
  const int id = static_cast<int>(product);
  // A product numbered 10 or more is no coin bundle: it grants nothing here, and only the balance
  // is refreshed.
  if (id < ShopTables::kCoinProducts) {
    const int coins = arrCoins[static_cast<std::size_t>(id)];
    VariableSystem::AddCoins(coins);
    VariableSystem::LogResource("source", "buyiapcoins", coins);
    // The menu is tried first; in a fight the game manager's own popup shows the coins, if it has
    // one.
    if (MenuManager* menu = MenuManager::Instance()) {
      if (SoundController* sound = SoundController::Instance()) sound->PlaySound(MenuSound::kPurchase);
      menu->formPopupGetCoin->_Init(coins, 0);
    } else if (GameManager* game = GameManager::Instance(); game && game->popupGetGift) {
      game->popupGetGift->_Init(coins, 0);
    }
  }
  EnsureBuilt();
  GetCoin(txtCoins.Get());
}

void FormShop::Close() {
  PlaySoundClick();
  if (MenuManager* menu = MenuManager::Instance()) menu->ShowWhatIsUnder(menu->formSoulManager.Get());
  FormBase::Close();
}

}  // namespace brawlora
