/*
 * Chooses the day's pack of three hero offers, fills the slots with it and settles purchases.
 * ResetNewDay stores a new end time, cleared flags and fresh factors; Init and Open then load the
 * factors, pick a pack unless one is already fixed for the day, and render it. Pack index, bought
 * flags and factors live in the store and are read back from there, so a newly set bought flag
 * shows only after another render.
 */
#include "menus/flash_sale/form_flash_sale.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/services/store.h"
#include "engine/ui/label.h"
#include "engine/ui/show_hide_animator.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/key_data.h"
#include "foundation/player/stored_cooldown.h"
#include "foundation/player/variable_system.h"
#include "menus/flash_sale/hero_on_sale.h"
#include "menus/flash_sale/item_flash_sale.h"
#include "menus/flash_sale/set_timer_flash_sale.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_gift_hero.h"

namespace brawlora {

FormFlashSale::FormFlashSale() {
  const FlashSaleTable& table = FlashSaleTable::Get();
  flashSaleData = table.flashSaleData;
  lstFactorMin = table.lstFactorMin;
  lstFactorMax = table.lstFactorMax;
  // The counters run behind the menu, and the notice needs the screen closed.
  isHideObject = false;
}

SetTimerFlashSale* FormFlashSale::Timer() { return SetTimerFlashSale::instant.Get(); }

std::string FormFlashSale::BoughtKey(int slot) { return KeyData::Indexed(KeyData::keyBoughtedItemFlashSale, slot); }

std::string FormFlashSale::FactorKey(int index) { return KeyData::Indexed(KeyData::keyFactorRdFlashSale, index); }

void FormFlashSale::ResetNewDay() {
  Store& prefs = Prefs();
  // Clearing this makes the next OnSelectDataFlashsale choose a pack by the player's level again.
  prefs.SetBool(KeyData::keyIsRunFlashSale, false);
  prefs.SetString(SetTimerFlashSale::kEndKey, "");
  SetTimerFlashSale::WriteTimestamp(SetTimerFlashSale::kEndKey,
                                    VariableSystem::GetNow().AddSeconds(SetTimerFlashSale::kSaleSeconds));
  // Comes after the new end is stored, so that the timer does not go on with the old one.
  if (SetTimerFlashSale* timer = Timer()) timer->DefaultRead();
  for (int i = 0; i < kFlashSaleSlots; ++i) prefs.SetBool(BoughtKey(i), false);
  // The factors only move what the counters show, so they draw from the look's generator and leave the game's alone.
  const std::size_t factors = std::min(lstFactorMin.size(), lstFactorMax.size());
  for (std::size_t i = 0; i < factors; ++i) {
    prefs.SetFloat(FactorKey(static_cast<int>(i)), VisualRandom().Range(lstFactorMin[i], lstFactorMax[i]));
  }
}

void FormFlashSale::Init(bool isSetName) {
  OnRandomFactor();
  OnSelectDataFlashsale(isSetName);
}

// The slots are filled before the page appears, and the time is written at once so that the label
// need not wait for the next Update.
void FormFlashSale::Open() {
  OnRandomFactor();
  OnSelectDataFlashsale(true);
  if (uiController) uiController->Owner().SetActive(true);
  FormBase::Open();
  ShowTimeLeft();
}

void FormFlashSale::Close() {
  if (uiController) uiController->Owner().SetActive(false);
  FormBase::Close();
}

void FormFlashSale::OnRandomFactor() {
  lstFactorRd.resize(lstFactorMax.size());
  for (std::size_t i = 0; i < lstFactorMax.size(); ++i) {
    const std::string key = FactorKey(static_cast<int>(i));
    // A factor drawn here is not stored, so while its key is absent each call can give a different
    // one.
    lstFactorRd[i] =
        Prefs().HasKey(key) ? Prefs().GetFloat(key) : VisualRandom().Range(lstFactorMin[i], lstFactorMax[i]);
  }
}

void FormFlashSale::OnSelectDataFlashsale(bool isSetName) {
  Store& prefs = Prefs();
  if (prefs.GetBool(KeyData::keyIsRunFlashSale)) {
    idPackFlashSale = prefs.GetInt(KeyData::keyIndexPackFlashSale);
  } else {
    const int level = VariableSystem::levelCurrent;
    // The first pack above the level wins: with level points 10, 20 and 30, level 9 gets index 0,
    // while levels 10 and 12 get index 1. At level 0 no index is written.
    const auto pack =
        std::ranges::find_if(flashSaleData, [level](const FlashSaleData& row) { return row.levelPoint > level; });
    if (level > 0 && pack != flashSaleData.end()) {
      idPackFlashSale = static_cast<int>(pack - flashSaleData.begin());
      prefs.SetInt(KeyData::keyIndexPackFlashSale, idPackFlashSale);
    }
    // The choice holds for the rest of the day, even where nothing was stored.
    prefs.SetBool(KeyData::keyIsRunFlashSale, true);
  }
  OnRenderItem(isSetName);
}

void FormFlashSale::OnRenderItem(bool isSetName) {
  EnsureBuilt();
  idPackFlashSale = Prefs().GetInt(KeyData::keyIndexPackFlashSale);
  // A stored index that no pack has any more falls back to the first.
  if (idPackFlashSale < 0 || idPackFlashSale >= std::ssize(flashSaleData)) idPackFlashSale = 0;
  if (flashSaleData.empty()) return;
  const FlashSaleData& pack = flashSaleData[static_cast<std::size_t>(idPackFlashSale)];
  for (std::size_t i = 0; i < arrItemFlashSale.size(); ++i) {
    const FlashSale& offer = pack.flashSale[i];
    arrItemFlashSale[i]->Init(offer.productIap, offer.productIapSale, offer.indexHero, isSetName);
  }
  // Has to follow the Init calls, because it lays the owned or sold-out state over the offer just
  // set.
  for (int i = 0; i < kFlashSaleSlots; ++i) OnSetActiveItem(i, false, isSetName);
}

// Owned goes before sold out, but only with isSetName: a hero bought in this sale shows as owned
// when it is true and, through the slot's flag, as sold out when it is false. A hero that
// HeroOnSale does not find counts as sold out. If neither case applies, the slot stays as Init
// left it.
void FormFlashSale::OnSetActiveItem(int idItem, bool /*isActive*/, bool isSetName) {
  ItemFlashSale& item = *arrItemFlashSale[static_cast<std::size_t>(idItem)];
  const CharacterData* hero = HeroOnSale(item.indexHero);
  if (hero && isSetName && hero->isUnlock) {
    item.OnOwned();
  } else if (!hero || Prefs().GetBool(BoughtKey(idItem))) {
    item.OnSoldOut();
  }
}

void FormFlashSale::OnPurchaseSuccessful() {
  if (!itemCurrent) return;
  const ItemFlashSale& item = *itemCurrent;
  // Stored before the hero is looked up, so the slot counts as bought even when no hero is found.
  Prefs().SetBool(BoughtKey(item.ID), true);
  if (CharacterData* hero = HeroOnSale(item.indexHero)) {
    // The unlock is set first so that SaveDataChar runs with it in place.
    hero->isUnlock = true;
    DataCache::SaveDataChar(item.indexHero);
    if (MenuManager* menu = MenuManager::Instance(); menu) {
      // The popup takes the hero's number counted from kFirstHero, the same number that the table
      // tested with HeroShownAs.
      menu->formGiftHero->Init(item.indexHero - PopupGiftHero::kFirstHero);
    }
  } else {
    Log::Warning("The flash sale sold hero {}, which this presentation lacks", item.indexHero);
  }
  if (SoundController* sound = SoundController::Instance()) sound->PlaySound(MenuSound::kReward);
  OnRandomFactor();
  // Renders with isSetName true, so a hero unlocked above turns to owned at once.
  OnSelectDataFlashsale(true);
}

void FormFlashSale::Update() {
  const SetTimerFlashSale* timer = Timer();
  // The factors are empty until Init or Open has run, and element 0 is read below.
  if (!timer || lstFactorRd.empty()) return;
  for (const Ref<ItemFlashSale>& item : arrItemFlashSale) {
    if (item) item->OnCheckPointChange(timer->secondsFlashSale, lstFactorRd[0]);
  }
  if (isOpened) ShowTimeLeft();
}

void FormFlashSale::ShowTimeLeft() {
  // The label is bound only when the screen is built. Without a timer the text is that of 0
  // seconds, the same as for a count of -5.
  if (!txtTimeLeft_) return;
  const SetTimerFlashSale* timer = Timer();
  // The clock stops at zero: an ended sale shows no time below it.
  const int left = std::max(timer ? timer->secondsFlashSale : 0, 0);
  txtTimeLeft_->SetText(FormatCountdown(left));
}

}  // namespace brawlora
