/*
 * Offers the membership and welcomes whoever has bought it. _OnClickBuy only starts the purchase;
 * the membership itself is granted in CallbackSuccess, which then shows the welcome, and
 * _OnClickOk takes the welcome down and closes the form.
 */
#include "menus/rewards/form_dragon_member_human.h"

#include "foundation/platform/cc_interface.h"
#include "foundation/ui/kit.h"
#include "menus/main/form_menu.h"
#include "menus/menu_manager.h"
#include "menus/rewards/membership.h"
#include "menus/shop/form_select_pack.h"

namespace brawlora {

void FormDragonMemberHuman::_OnClickBuy() {
  PlaySoundClick();
  if (CC_Interface::current) CC_Interface::current->PurchaseItem(IAP_Product::brw_dragonmember);
}

void FormDragonMemberHuman::CallbackSuccess() {
  // GrantMembership returns false when it is already granted, so a repeated callback changes
  // nothing and shows no second welcome.
  if (!GrantMembership()) return;
  // The welcome is bound in Build, so a form that was never opened has to be built first.
  EnsureBuilt();
  objPopupGiftDragonMember->SetActive(true);
  MenuManager* menu = MenuManager::Instance();
  if (menu) menu->formMenu->ShowIconX2Online(true);
  // The review presentation's pack list no longer offers the membership.
  if (FormSelectPack* packs = menu ? menu->formSelectPackHuman.Get() : nullptr; packs && packs->isOpened)
    packs->_Init();
}

void FormDragonMemberHuman::_OnClickOk() {
  PlaySoundClick();
  objPopupGiftDragonMember->SetActive(false);
  Close();
}

void FormDragonMemberHuman::Build() {
  MountPopup(
      kit::PopupFrame({.title = Key::DragonMember, .onClose = HANDLER(Close)},
                      {Stack({kit::Rays(200), kit::Icon("vip", 110)}), MembershipBenefits(),
                       kit::Button(Tone::Purchase, "vip", Key::DragonMember, HANDLER(_OnClickBuy), theme::kLargeButton),
                       MembershipWelcome(HANDLER(_OnClickOk)).Bind(objPopupGiftDragonMember)}));
}

}  // namespace brawlora
