/*
 * Runs the review sale's purchases: a tap selects a slot and asks the store for its product, and a
 * successful sale unlocks that slot's hero, saves it and shows the thanks popup. The selected
 * index links the two halves, so it must not change between the request and the answer. Ownership
 * is read from the hero table each time Init runs.
 */
#include "menus/flash_sale/form_flash_sale_review.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/data_cache.h"
#include "menus/flash_sale/hero_on_sale.h"
#include "menus/shop/localize_price.h"

namespace brawlora {

void ItemFlashSaleReview::Init() {
  // A hero that the table in use lacks is not looked up, and cannot be bought.
  const CharacterData* hero = HeroOnSale(IdHeroChecker);
  if (txtName) txtName->SetText(hero ? hero->name : std::string());
  // A missing hero counts as owned here only to hide the buy button; the badge also needs a hero,
  // so both stay hidden. A locked hero shows the button, an unlocked one the badge.
  const bool owned = !hero || hero->isUnlock;
  if (objBtnOwned) objBtnOwned->SetActive(hero && owned);
  if (objBtnBuy) objBtnBuy->SetActive(!owned);
}

IAP_Product ItemFlashSaleReview::Product() const {
  return _localizePrice ? _localizePrice->idProduct : IAP_Product::None;
}

void FormFlashSaleReview::Open() {
  Init();
  FormBase::Open();
}

void FormFlashSaleReview::Close() { FormBase::Close(); }

void FormFlashSaleReview::Init() {
  // arrItem is empty until the layout has been built.
  EnsureBuilt();
  for (const Ref<ItemFlashSaleReview>& item : arrItem) item->Init();
}

void FormFlashSaleReview::_OnClickBuy(int id) {
  PlaySoundClick();
  if (id < 0 || id >= std::ssize(arrItem)) return;
  // The selection is set before the store is called, because PurchaseSuccessful finds the hero
  // through it.
  idItemSelected = id;
  if (CC_Interface::current) CC_Interface::current->PurchaseItem(arrItem[static_cast<std::size_t>(id)]->Product());
}

void FormFlashSaleReview::PurchaseSuccessful() {
  EnsureBuilt();
  if (idItemSelected < 0 || idItemSelected >= std::ssize(arrItem)) return;
  const HeroID id = arrItem[static_cast<std::size_t>(idItemSelected)]->IdHeroChecker;
  if (CharacterData* hero = HeroOnSale(id)) {
    hero->isUnlock = true;
    DataCache::SaveDataChar(id);
  } else {
    Log::Warning("The review sale sold hero {}, which this presentation lacks", id);
  }
  // Every slot is read again, so the hero just unlocked swaps its buy button for the badge.
  Init();
  if (objPopupSucess) objPopupSucess->SetActive(true);
}

void FormFlashSaleReview::_OnClickRestore() {
  PlaySoundClick();
  if (CC_Interface::current) CC_Interface::current->RestorePurchase();
}

void FormFlashSaleReview::_OnClickCloseSuccess() {
  PlaySoundClick();
  objPopupSucess->SetActive(false);
}

}  // namespace brawlora
