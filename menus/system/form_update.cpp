/*
 * Offers a newer version over the menu. Open turns the menu's outline off and fills in the
 * version; the update button and the frame both end in Close, which turns the outline on again
 * unless another popup still needs it off.
 */
#include "menus/system/form_update.h"

#include <fmt/core.h>

#include "engine/ui/label.h"
#include "foundation/platform/cc_interface.h"
#include "menus/main/form_menu.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_gift_hero.h"
#include "menus/rewards/form_daily_gift.h"

namespace brawlora {

void FormUpdate::Open() {
  FormBase::Open();
  if (MenuManager* menu = MenuManager::Instance()) menu->formMenu->SetEnableOutline(false);
  txtVer->SetText(fmt::format("V{}", CC_Interface::current ? CC_Interface::current->version : 0.0f));
}

void FormUpdate::_OnClickUpdateNow() {
  // The popup closes even when there is no interface to open the update with.
  if (CC_Interface::current) CC_Interface::current->OpenUpdate();
  Close();
}

void FormUpdate::Close() {
  // The calendar and the hero gift keep the figures hidden while they show.
  if (MenuManager* menu = MenuManager::Instance()) {
    if (!menu->formDailyGift->isOpened && !menu->formGiftHero->isOpened) menu->formMenu->SetEnableOutline(true);
  }
  FormBase::Close();
}

}  // namespace brawlora
