/*
 * Runs the shop where PvP coins buy heroes. `_Init` redraws the shelf: it writes each slot's
 * price, shows the slot while its hero is locked and refreshes the coin label. A click on a slot
 * goes to `_OnClickBuyHero`, which charges the coins, unlocks and saves the hero, then calls back
 * into the shop to redraw it or to clear it for the gift popup. Slots and screen share their state
 * through `DataCache::arrCharData` and `VariableSystem::CoinPvp`, so a redraw is needed after
 * either of them changes.
 */
#include "menus/pvp_shop/form_shop_pvp.h"

#include "engine/core/log.h"
#include "engine/draw/outline.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_gift_hero.h"
#include "modes/heroes/form_hero.h"
#include "modes/pvp/form_pack_vip_pvp.h"
#include "modes/pvp/form_pvp.h"
#include "online/logger/log_manager.h"

namespace brawlora {
namespace {

constexpr float kComingSoonSeconds = 1.5f;
/// The gifted-hero popup shows the shop's heroes under these display ids.
constexpr int kFirstShopDisplay = 8, kLastShopDisplay = 14;

MenuManager* Menu() { return MenuManager::Instance(); }

void SetOutline(bool enabled) {
  if (MenuManager* menu = Menu(); menu) menu->outline->SetEnabled(enabled);
}

// An id outside the table counts as not locked, so its slot stays hidden and a purchase of it is
// refused.
bool IsLocked(HeroID id) {
  return id >= 0 && id < std::ssize(DataCache::arrCharData) &&
         !DataCache::arrCharData[static_cast<std::size_t>(id)].isUnlock;
}

}  // namespace

void ItemHeroShopPvp::_Init() const { txtPrice->SetText(std::to_string(price)); }

// The checks run in the order VIP, coins, then price and lock, so the player hears about a missing
// VIP pack before a lack of coins. The payment starts only after all of them have passed.
void ItemHeroShopPvp::_OnClickBuyHero() const {
  MenuManager* menu = Menu();
  FormShopPvp* shop = menu ? menu->formShopPvp.Get() : nullptr;
  if (isOnlyBuyWithVip && VariableSystem::IsVipPvp == 0) {
    if (shop && shop->objNotVip) shop->objNotVip->SetActive(true);
    SetOutline(false);
    return;
  }
  if (VariableSystem::CoinPvp < price) {
    Log::Info("Not enough CoinPvp");
    if (menu) menu->objPopupNoCoinPvp->SetActive(true);
    SetOutline(false);
    return;
  }
  // A price of 0 passes the coin check with an empty wallet and is stopped here. The lock check
  // keeps a hero already owned from being paid for twice.
  if (price <= 0 || !IsLocked(ID)) return;
  VariableSystem::CoinPvp = VariableSystem::CoinPvp - price;
  DataCache::arrCharData[static_cast<std::size_t>(ID)].isUnlock = true;
  DataCache::SaveDataChar(ID);
  // Must follow the payment and the unlock, because it reads both: with 500 coins and a price of
  // 300, the label now shows 200 and the bought slot disappears.
  if (shop) shop->_Init();
  if (FormHero* hero = menu ? menu->formHero.Get() : nullptr; hero && hero->isOpened) {
    hero->_Init();
    hero->SetInforCharCurrent();
  }
  bool presented = false;
  for (int display = kFirstShopDisplay; display <= kLastShopDisplay && !presented; ++display) {
    // Looks for the display id that stands for this hero, since the popup takes display ids and
    // not hero ids. If none from 8 to 14 matches, the purchase stands but nothing is presented.
    if (PopupGiftHero::HeroShownAs(display) != ID || !menu) continue;
    menu->formGiftHero->Init(display);
    presented = true;
  }
  LogManager::LogResource("sink", "buyheroPvp", "none", "coinPvP", price, VariableSystem::LevelMax);
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound(MenuSound::kReward);
  // The shelf clears for the presentation, whose closing lays it out again; without one it stays as `_Init` left it.
  if (shop && presented) shop->OnHideAllItem();
}

void FormShopPvp::Open() {
  FormBase::Open();
  _Init();
}

void FormShopPvp::_Init() {
  // Comes first because the loop and the labels below use objects that `Build` creates.
  EnsureBuilt();
  for (const Ref<ItemHeroShopPvp>& slot : itemHeroShops) {
    slot->_Init();
    slot->Owner().SetActive(IsLocked(slot->ID));
  }
  SetTextCoin();
  if (objHeroComingsoon) objHeroComingsoon->SetActive(true);
}

void FormShopPvp::SetTextCoin() {
  EnsureBuilt();
  txtCoinPvp->SetText(std::to_string(static_cast<int>(VariableSystem::CoinPvp)));
}

void FormShopPvp::OnHideAllItem() {
  for (const Ref<ItemHeroShopPvp>& slot : itemHeroShops) slot->Owner().SetActive(false);
  if (objHeroComingsoon) objHeroComingsoon->SetActive(false);
}

void FormShopPvp::SelectTab(int id) {
  PlaySoundClick();
  if (id == 0) return;
  // Stopping the earlier run keeps its pending hide from cutting the new notice short: clicks at 0
  // s and 1 s hide it at 2.5 s, not at 1.5 s.
  comingSoon_.Stop();
  comingSoon_ = Run(OpenComingSoon());
}

Routine FormShopPvp::OpenComingSoon() {
  imgComminSoon->SetActive(true);
  co_await Seconds(kComingSoonSeconds);
  imgComminSoon->SetActive(false);
}

void FormShopPvp::_OnClickBecomeVip() {
  PlaySoundClick();
  // Taking the notice down first also switches the outline back on, before the pack's screen
  // opens.
  _OnCloseNotVip();
  if (MenuManager* menu = Menu()) {
    if (FormBase* pack = static_cast<FormBase*>(menu->formPackVip.Get())) pack->Open();
  }
}

void FormShopPvp::_OnCloseNotVip() {
  objNotVip->SetActive(false);
  SetOutline(true);
}

void FormShopPvp::Close() {
  if (MenuManager* menu = Menu()) {
    if (FormHero* hero = menu->formHero.Get(); hero && hero->isOpened && hero->objLstHero) {
      hero->objLstHero->SetActive(true);
    }
    // What was bought here was paid in PvP coins, which the lobby beneath shows.
    if (FormPvP* lobby = menu->formPvp.Get(); lobby && lobby->isOpened) lobby->SetCoinPvp();
  }
  FormBase::Close();
}

}  // namespace brawlora
