/*
 * Runs the souls page: it switches between the tab screens, keeps the wallets up to date and hands
 * out gift souls. A visit goes from `Open` through `_Init` to `OnSelectTab`, which is also where
 * the tab buttons arrive. Each switch closes what is open before it opens the chosen screen, so
 * the tabs take turns in the same room.
 */
#include "modes/souls/form_soul_manager.h"

#include "engine/ui/label.h"
#include "foundation/platform/presentation.h"
#include "foundation/player/variable_system.h"
#include "foundation/ui/kit/inputs.h"
#include "menus/main/form_menu.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_get_coin.h"
#include "modes/souls/form_free_soul.h"
#include "modes/souls/form_merge_soul.h"
#include "modes/souls/form_shop_soul.h"
#include "modes/souls/form_split_souls.h"

namespace brawlora {

void FormSoulManager::Open() {
  EnsureBuilt();
  objFrameCoinPvp->SetActive(!IsForReview());
  FormBase::Open();
  // Set around `_Init` so that the tab which the page picks by itself makes no click sound.
  isFirstOpen = true;
  _Init();
}

void FormSoulManager::_Init() {
  UpdateCoinAndCoinPvp();
  // Every visit starts in the shop.
  OnSelectTab(kShop);
  isFirstOpen = false;
}

void FormSoulManager::UpdateCoinAndCoinPvp() {
  // The wallet labels exist only once the page is built, and this method is public.
  if (!IsBuilt()) return;
  GetCoin(txtCoins.Get());
  txtCoinPvp->SetText(std::to_string(VariableSystem::CoinPvp.Get()));
}

void FormSoulManager::OnSelectTab(int tab) {
  if (tab < 0 || tab >= kTabCount || !tabForms_.at(tab)) return;
  if (!isFirstOpen) PlaySoundClick();
  tabs_->Select(tab);
  idTab = tab;
  OnActiveForms(tab);
}

// Choosing the current tab again closes and reopens it, so its `Open` runs afresh.
void FormSoulManager::OnActiveForms(int tab) {
  OnDisableAllForm();
  if (FormBase* form = tabForms_.at(tab).Get()) form->Open();
}

void FormSoulManager::OnDisableAllForm() {
  for (const Ref<FormBase>& form : tabForms_) {
    if (form && form->isOpened) form->Close();
  }
}

void FormSoulManager::Update() {
  // The wallets follow whatever a tab or a popup over it spends.
  if (isOpened) UpdateCoinAndCoinPvp();
}

void FormSoulManager::Close() {
  // The tabs are forms of their own, so each open one gets its `Close` before the page goes.
  OnDisableAllForm();
  if (FormMenu* menu = MenuManager::Instance() ? MenuManager::Instance()->formMenu.Get() : nullptr) {
    menu->SetEnableOutline(true);
  }
  FormBase::Close();
}

void FormSoulManager::_OnClickBack() {
  PlaySoundClick();
  Close();
}

// Static, so the tabs can grant souls without a page at hand. The souls are added before the popup
// is looked up, and a missing popup costs the player nothing. An unknown tier is ignored.
void FormSoulManager::AddGift(int id, int gift, bool isShowEff) {
  if (id < 0 || id >= kSoulTierCount) return;
  VariableSystem::AddSouls(static_cast<SoulsID>(id), gift);
  if (!isShowEff) return;
  if (MenuManager* menu = MenuManager::Instance(); menu && menu->formPopupGetSoul) {
    menu->formPopupGetSoul->_Init(gift, id);
  }
}

}  // namespace brawlora
