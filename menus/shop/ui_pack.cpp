/*
 * Drives the popup of a single pack, from choosing it to granting it. Init copies the pack's row
 * into the form's fields, shows the matching view and opens the popup; the buy button only asks
 * the platform facade for the product, and BuySuccessful later grants what those fields hold. So
 * Init has to have run for a pack before its sale is reported. Closing the popup also records the
 * day of the year.
 */
#include "menus/shop/ui_pack.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/presentation.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_gift_pack.h"
#include "menus/shop/count_down_times.h"
#include "menus/shop/form_select_pack.h"
#include "menus/shop/localize_price.h"

namespace brawlora {
namespace {

bool IsPack(PACK pack) { return pack >= PACK::StarterPack && pack <= PACK::NoelPack; }

}  // namespace

// The layout sets type, countdown and timeInitCountdown beforehand. The countdown is started under
// a key of its own pack, and a pack without a key shows its view with the countdown not started.
void UIPackView::Init() {
  if (countdown && type != PACK::NoelPack) {
    if (const std::optional<std::string> key = VariableSystem::GetKeyCountDownTimePack(type)) {
      countdown->SetKeyName(0, *key);
      countdown->SetInitTime(0, timeInitCountdown);
      countdown->Init(true);
    }
  }
  Open();
}

void UIPackView::Open() { Owner().SetActive(true); }
void UIPackView::Close() { Owner().SetActive(false); }

void UIPackView::_DoneCountdownPack() {
  if (!countdown) return;
  countdown->RunAgain(0, timeInitCountdown);
  Log::Info("_DoneCountdown");
}

// The rows are copied, so this form's GiftPacks is its own and the shared table stays untouched.
UIPack::UIPack(bool review)
    : GiftPacks(review ? ShopTables::Get().reviewPacks.rows : ShopTables::Get().packs.rows), review_(review) {}

void UIPack::Init(PACK pack) {
  type = pack;
  SetPack();
  ActivePack();
  Open();
}

void UIPack::Open() {
  EnsureBuilt();
  if (IsPack(type)) {
    LocalizePrice::On(*txtPrice).Show(PackProduct(type));
  }
  FormBase::Open();
}

void UIPack::Close() {
  FormBase::Close();
  OffThis();
}

void UIPack::SetPack() {
  const auto row = std::ranges::find(GiftPacks, type, &GiftPack::Type);
  if (row == GiftPacks.end()) return;
  coinAdd = row->Coin;
  isDoubleCoin = row->isDoubleCoin;
  isRemoveAds = row->isHaveRemoveAds;
  isHaveEasterEgg = row->isHaveEasterEgg;
  gifts = row->Gifts;
}

// The views lie on top of one another in the layout, so all of them are closed before the chosen
// one opens.
void UIPack::ActivePack() {
  EnsureBuilt();
  for (const Ref<UIPackView>& view : views) {
    if (view) view->Close();
  }
  if (!IsPack(type)) return;
  if (UIPackView* view = views[static_cast<std::size_t>(type) - 1].Get()) view->Init();
}

void UIPack::_BuyClick() {
  PlaySoundClick();
  if (!IsPack(type)) return;
  if (CC_Interface* facade = CC_Interface::current.Get()) {
    facade->PurchaseItem(PackProduct(type));
  }
}

void UIPack::_CloseClick() {
  PlaySoundClick();
  Close();
}

void UIPack::_DoneCountDownTime() {
  if (Owner().IsActiveSelf()) Close();
}

void UIPack::OffThis() { VariableSystem::DayOfYearPack = VariableSystem::DayOfYear(); }

void UIPack::BuySuccessful() {
  VariableSystem::AddCoins(coinAdd);
  if (coinAdd >= 1) VariableSystem::LogResource("source", "buypack", coinAdd);

  const bool review = IsForReview();
  for (const GiftHero& gift : gifts) {
    // Review gifts carry ids such as 85, which becomes index 1 here; ordinary ids are indexes
    // already.
    const int id = review ? ConvertIdHeroHuman(gift.idHero) : gift.idHero;
    if (id < 0 || id >= std::ssize(DataCache::arrCharData)) continue;
    CharacterData& hero = DataCache::arrCharData[static_cast<std::size_t>(id)];
    hero.isUnlock = true;
    // A gift never lowers a level: a hero at 7 given level 5 stays at 7, and one at 3 rises to 5.
    hero.level = std::max(hero.level, gift.levelHeroGift);
  }
  if (!gifts.empty()) {
    DataCache::SaveDataChar();
    DataCache::GetDataChar();
  }

  if (isRemoveAds) VariableSystem::IsRemoveAds = true;
  if (isDoubleCoin) VariableSystem::IsDoubleCoin = true;

  MenuManager* menu = MenuManager::Instance();
  if (menu) menu->formGiftPack->_Init(type);
  // The marks are set before the list below is refreshed, so its _Init runs with the purchase
  // already recorded.
  ResetKeyPackBought(type);
  if (menu) {
    FormSelectPack* list = (review ? menu->formSelectPackHuman : menu->formSelectPack).Get();
    if (list && list->isOpened) list->_Init();
  }
  Close();
}

void UIPack::ResetKeyPackBought(PACK pack) {
  Property<int>* bought = VariableSystem::PackBought(pack);
  Property<int>* restored = VariableSystem::PackRestored(pack);
  // Both marks are set or neither: a pack that lacks one of the two properties is left alone.
  if (!bought || !restored) return;
  bought->Set(1);
  restored->Set(1);
}

}  // namespace brawlora
