/*
 * Decides which offers the list shows and sends each click on to the form that sells it. Open
 * rebuilds the choice every time through _Init, so what was bought since the last visit drops out.
 * The entries' active flags are the shared state: the packs, the subscription and the review
 * extras set them, and the note is then worked out from them.
 */
#include "menus/shop/form_select_pack.h"

#include "engine/scene/game_object.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/variable_system.h"
#include "menus/main/form_menu.h"
#include "menus/menu_manager.h"
#include "menus/rewards/form_dragon_member_human.h"
#include "menus/shop/ui_pack.h"
#include "menus/subscription/data_subcription.h"
#include "menus/subscription/ui_subcription.h"
#include "modes/pvp/form_pack_vip_pvp.h"

namespace brawlora {

void FormSelectPack::Open() {
  FormBase::Open();
  _Init();
}

void FormSelectPack::_Init() {
  EnsureBuilt();
  objTxtCommingSoon->SetActive(false);
  for (int i = 0; i < ShopTables::kPacks; ++i) {
    const auto pack = static_cast<PACK>(i + 1);
    const Property<int>* bought = VariableSystem::PackBought(pack);
    // A pack without a purchase property counts as not bought and stays listed.
    arrPacks[static_cast<std::size_t>(i)]->SetActive(pack != PACK::NoelPack && !(bought && bought->Get() == 1));
  }
  OnCheckInitSub();
  if (review_) {
    if (objPackVip) objPackVip->SetActive(VariableSystem::IsVipPvp.Get() != 1);
    if (objPackDragonMember) objPackDragonMember->SetActive(!VariableSystem::IsVipBattlePass.Get());
  }
  const auto shown = [](const Ref<GameObject>& entry) { return entry && entry->IsActiveSelf(); };
  // Must come after all the entries are set. arrPacks includes the subscription's entry, and
  // `shown` takes the extras as absent when their refs are empty.
  const bool anyLeft = std::ranges::any_of(arrPacks, shown) || shown(objPackVip) || shown(objPackDragonMember);
  objTxtCommingSoon->SetActive(!anyLeft);
}

void FormSelectPack::OnCheckInitSub() {
  // Needed because this is public and may be called before the form has been opened.
  EnsureBuilt();
  arrPacks[kSubscriptionEntry]->SetActive(!DataSubcription::IsHeld());
}

void FormSelectPack::_OnClickPack(int id) {
  PlaySoundClick();
  MenuManager* menu = MenuManager::Instance();
  if (!menu) return;
  // `id` is the PACK value itself, which starts at 1, not the entry's index: entry 0 is pack 1.
  if (UIPack* form = (review_ ? menu->formPackHuman : menu->formPack).Get()) form->Init(static_cast<PACK>(id));
}

void FormSelectPack::_OnClickRestore() {
  PlaySoundClick();
  if (CC_Interface* facade = CC_Interface::current.Get()) facade->RestorePurchase();
}

void FormSelectPack::_OnClickVip() {
  PlaySoundClick();
  if (MenuManager* menu = MenuManager::Instance(); menu) {
    FormBase& pack = *menu->formPackVip;
    pack.BringToFront();
    pack.Open();
  }
}

void FormSelectPack::_OnClickMember() {
  PlaySoundClick();
  if (MenuManager* menu = MenuManager::Instance(); menu) {
    FormBase& member = *menu->formDragonMemberHuman;
    member.BringToFront();
    member.Open();
  }
}

void FormSelectPack::_OnClickSub() {
  PlaySoundClick();
  if (MenuManager* menu = MenuManager::Instance(); menu) {
    UISubcription& offer = *menu->formSubscription;
    offer.BringToFront();
    offer.Init();
  }
}

void FormSelectPack::Close() {
  if (MenuManager* menu = MenuManager::Instance(); menu) {
    menu->formMenu->SetEnableOutline(true, 0, false);
  }
  // The click is played here, so a caller that plays its own as well would sound it twice.
  PlaySoundClick();
  FormBase::Close();
}

}  // namespace brawlora
