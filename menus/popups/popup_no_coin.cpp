#include "menus/popups/popup_no_coin.h"

#include "foundation/platform/presentation.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "menus/rewards/form_free_coin.h"
#include "menus/shop/form_shop.h"
#include "modes/heroes/form_hero.h"
#include "modes/souls/form_soul_manager.h"

namespace brawlora {
namespace {

MenuManager& Menu() { return *MenuManager::Instance(); }

void CloseHeroScreen() {
  if (FormHero* hero = Menu().formHero.Get(); hero && hero->isOpened) hero->Close();
}

}  // namespace

void PopupNoCoin::Open() {
  EnsureBuilt();
  const bool review = IsForReview();
  const MenuManager& menu = Menu();
  objMC->SetActive(!review);
  if (objBtnFree) objBtnFree->SetActive(!review && menu.formFreeCoin);
  if (btnShop_) btnShop_->SetActive(menu.formShop);
  if (btnPlayMode_) btnPlayMode_->SetActive(menu.formTowerMode);
  if (btnSoulManager_) btnSoulManager_->SetActive(menu.formSoulManager);
  FormBase::Open();
}

void PopupNoCoin::_OnClickGoShop() {
  PlaySoundClick();
  Close();
  if (FormShop* shop = Menu().formShop.Get()) shop->Open();
}

void PopupNoCoin::_OnClickPlayMode() {
  PlaySoundClick();
  CloseHeroScreen();
  VariableSystem::gameMode = GameMode::PowerChallenge;
  // The power challenge's screen opens from here once it is in the scene; the button only shows then.
  Close();
}

void PopupNoCoin::_OnClickSoulManager() {
  PlaySoundClick();
  CloseHeroScreen();
  if (FormSoulManager* souls = Menu().formSoulManager.Get()) static_cast<FormBase&>(*souls).Open();
  Close();
}

void PopupNoCoin::_OnClickGoFree() {
  PlaySoundClick();
  Close();
  if (FormFreeCoin* free = Menu().formFreeCoin.Get()) static_cast<FormBase&>(*free).Open();
}

void PopupNoCoin::_OnClickClose() {
  if (FormHero* hero = Menu().formHero.Get(); hero && hero->isOpened) hero->ShowHeroList(true);
  Close();
}

}  // namespace brawlora
