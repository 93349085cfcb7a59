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
    arrPacks[static_cast<std::size_t>(i)]->SetActive(pack != PACK::NoelPack && !(bought && bought->Get() == 1));
  }
  arrPacks.back()->SetActive(!DataSubcription::IsHeld());
  if (review_) {
    if (objPackVip) objPackVip->SetActive(VariableSystem::IsVipPvp.Get() != 1);
    if (objPackDragonMember) objPackDragonMember->SetActive(!VariableSystem::IsVipBattlePass.Get());
  }
  const bool anyLeft =
      std::ranges::any_of(arrPacks, [](const Ref<GameObject>& entry) { return entry && entry->IsActiveSelf(); });
  objTxtCommingSoon->SetActive(!anyLeft);
}

void FormSelectPack::_OnClickPack(int id) {
  PlaySoundClick();
  MenuManager* menu = MenuManager::Instance();
  if (!menu) return;
  if (UIPack* form = (review_ ? menu->formPackHuman : menu->formPack).Get()) form->Init(static_cast<PACK>(id));
}

void FormSelectPack::_OnClickRestore() {
  PlaySoundClick();
  if (CC_Interface* facade = CC_Interface::current.Get()) facade->RestorePurchase();
}

void FormSelectPack::_OnClickSubscription() {
  PlaySoundClick();
  if (MenuManager* menu = MenuManager::Instance(); menu && menu->formSubscription) {
    menu->formSubscription->BringToFront();
    menu->formSubscription->Init();
  }
}

void FormSelectPack::_OnClickVip() {
  PlaySoundClick();
  if (MenuManager* menu = MenuManager::Instance(); menu && menu->formPackVip) {
    FormBase& vip = *menu->formPackVip;
    vip.BringToFront();
    vip.Open();
  }
}

void FormSelectPack::_OnClickMember() {
  PlaySoundClick();
  if (MenuManager* menu = MenuManager::Instance(); menu && menu->formDragonMemberHuman) {
    FormBase& member = *menu->formDragonMemberHuman;
    member.BringToFront();
    member.Open();
  }
}

void FormSelectPack::Close() {
  if (MenuManager* menu = MenuManager::Instance(); menu && menu->formMenu) {
    menu->formMenu->SetEnableOutline(true, 0, false);
  }
  PlaySoundClick();
  FormBase::Close();
}

}  // namespace brawlora
