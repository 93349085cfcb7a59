/*
 * Opens the popup for a player who is short of coins or souls, and carries out the way out that
 * was picked. Each handler closes the popup; those for the tower and the souls also close an open
 * hero screen first.
 */
#include "menus/popups/popup_no_coin.h"

#include "foundation/platform/presentation.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "menus/rewards/form_free_coin.h"
#include "menus/shop/form_shop.h"
#include "modes/heroes/form_hero.h"
#include "modes/souls/form_soul_manager.h"
#include "modes/tower/form_tower_mode.h"

namespace brawlora {
namespace {

// Dereferences the instance unchecked, so the click handlers may run only while a MenuManager
// exists.
MenuManager& Menu() { return *MenuManager::Instance(); }

void CloseHeroScreen() {
  if (FormHero* hero = Menu().formHero.Get(); hero && hero->isOpened) hero->Close();
}

}  // namespace

void PopupNoCoin::Open() {
  EnsureBuilt();
  const bool review = IsForReview();
  objMC->SetActive(!review);
  // Only the layout for missing coins binds this button; for souls the reference is empty.
  if (objBtnFree) objBtnFree->SetActive(!review);
  FormBase::Open();
}

void PopupNoCoin::_OnClickGoShop() {
  PlaySoundClick();
  Close();
  Menu().formShop->Open();
}

void PopupNoCoin::_OnClickPlayMode() {
  PlaySoundClick();
  CloseHeroScreen();
  // Written before the screen opens, so that whatever its Open runs already finds the new mode.
  VariableSystem::gameMode = GameMode::PowerChallenge;
  Menu().formTowerMode->Open();
  Close();
}

void PopupNoCoin::_OnClickSoulManager() {
  PlaySoundClick();
  CloseHeroScreen();
  static_cast<FormBase&>(*Menu().formSoulManager).Open();
  Close();
}

void PopupNoCoin::_OnClickGoFree() {
  PlaySoundClick();
  Close();
  static_cast<FormBase&>(*Menu().formFreeCoin).Open();
}

void PopupNoCoin::_OnClickClose() {
  // Dismissing the popup keeps an open hero screen and brings its hero list back.
  if (FormHero* hero = Menu().formHero.Get(); hero && hero->isOpened) hero->ShowHeroList(true);
  Close();
}

}  // namespace brawlora
