/*
 * Shows the VIP pack as for sale or as owned, and books the purchase. The stored VIP state decides
 * between buy button and dots or OK button and ticks, and the presentation decides which set of
 * benefits is used. A purchase stores that state and then brings the other open screens up to
 * date.
 */
#include "modes/pvp/form_pack_vip_pvp.h"

#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/presentation.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_get_coin.h"
#include "menus/pvp_shop/form_shop_pvp.h"
#include "menus/shop/form_select_pack.h"
#include "modes/pvp/form_pvp.h"

namespace brawlora {
namespace {

MenuManager* Menu() { return MenuManager::Instance(); }

// Gives the shop only while it is open, and null when there is no menu or shop.
FormShopPvp* OpenShop() {
  FormShopPvp* shop = Menu() ? Menu()->formShopPvp.Get() : nullptr;
  return shop && shop->isOpened ? shop : nullptr;
}

void ShowMarks(const std::vector<Ref<GameObject>>& dots, const std::vector<Ref<GameObject>>& ticks, bool isBought) {
  for (const Ref<GameObject>& dot : dots) dot->SetActive(!isBought);
  for (const Ref<GameObject>& tick : ticks) tick->SetActive(isBought);
}

}  // namespace

void FormPackVipPvp::Open() {
  EnsureBuilt();
  IsBoughted = VariableSystem::IsVipPvp == 1;
  const bool review = IsForReview();
  objInforNormal->SetActive(!review);
  objInforHUman->SetActive(review);
  txtTitleVip->SetText(review ? "VIP" : "VIP PVP");
  FormBase::Open();
  // The marks follow the state read above, so a pack bought earlier opens with its ticks.
  OnBought(IsBoughted);
}

void FormPackVipPvp::OnBought(bool isBought) {
  if (IsForReview()) {
    ShowMarks(arrObjDotsHuman, arrObjTickHuman, isBought);
  } else {
    ShowMarks(arrObjDots, arrObjTick, isBought);
  }
  objBtnBuy->SetActive(!isBought);
  objBtnOk->SetActive(isBought);
}

void FormPackVipPvp::_OnClickBuyVip() {
  PlaySoundClick();
  if (CC_Interface::current) CC_Interface::current->PurchaseItem(IAP_Product::brw_vippack);
}

void FormPackVipPvp::CallbackSuccessBuyVip() {
  // The flag is set further down with the first grant, so a repeated call leaves here before any
  // coins are added.
  if (VariableSystem::Restore_VipPVP) return;
  EnsureBuilt();
  if (FormShopPvp* shop = OpenShop()) {
    // The shop lays its items out again from the VIP state when this screen closes.
    shop->OnHideAllItem();
    if (shop->objNotVip && shop->objNotVip->IsActiveSelf()) shop->objNotVip->SetActive(false);
  }
  VariableSystem::IsVipPvp = 1;
  VariableSystem::Restore_VipPVP = true;
  IsBoughted = true;
  OnBought(true);
  VariableSystem::CoinPvp = VariableSystem::CoinPvp + kPvpCoinsOnPurchase;
  if (!IsForReview() && Menu() && Menu()->popupGetCoinPvp) Menu()->popupGetCoinPvp->_Init(kPvpCoinsOnPurchase);
  // The review presentation's pack list offers this pack too.
  if (FormSelectPack* packs = IsForReview() && Menu() ? Menu()->formSelectPackHuman.Get() : nullptr;
      packs && packs->isOpened) {
    packs->_Init();
  }
  if (FormPvP* lobby = Menu() ? Menu()->formPvp.Get() : nullptr; lobby && lobby->isOpened) {
    lobby->SetCoinPvp();
    lobby->SetStatusVipPack();
  }
  // The grant can arrive while this screen is closed; Open then reads the VIP state stored above.
  if (!isOpened) Open();
}

void FormPackVipPvp::Close() {
  // Open is virtual, so calling it through the base reference still runs the shop's own version if
  // it has one.
  if (FormShopPvp* shop = OpenShop()) static_cast<FormBase&>(*shop).Open();
  FormBase::Close();
}

}  // namespace brawlora
