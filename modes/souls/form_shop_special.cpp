/*
 * Turns the strongest hero's missing souls into an offer of three slots and follows it until
 * everything is sold. `_Init` is the way in: it finds the tier and count, then the unit prices,
 * then fills the slots, picks the pack and opens the screen, and each step uses the results of the
 * one before. The paid slots handle their own sale, while the pack is requested from the store
 * here and granted in `PurchaseSuccess`. Both kinds of sale hide their slot and end in
 * `CheckBoughtAllPack`.
 */
#include "modes/souls/form_shop_special.h"

#include <fmt/format.h>

#include "battle/hud/countdown.h"
#include "battle/match/game_manager.h"
#include "engine/core/math.h"
#include "foundation/data/tables.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/player/data_cache.h"
#include "foundation/player/variable_system.h"
#include "menus/popups/popup_get_coin.h"
#include "modes/souls/item_shop_special.h"
#include "modes/souls/soul_offer.h"
#include "modes/souls/soul_tables.h"
#include "modes/tower/popup_select_item.h"

namespace brawlora {
namespace {

/// The slot that sells a pack from the store.
constexpr int kProductSlot = 1;
// Must equal the number of slots that `Build` makes, or the sold-out title would come at the wrong
// time.
constexpr int kSlotCount = 3;
// `ItemShopSpecial::Init` compares with a literal -1, so the two must change together.
constexpr int kNoPrice = -1;

}  // namespace

void FormShopSpecial::_Init() {
  // `Build` makes the slots that are filled below, so it can't wait for the call in `Open`.
  EnsureBuilt();
  const int hero = VariableSystem::IdHeroStrongestAll.Get();
  // A hero index outside the character data counts as breakthrough 0.
  const int breakthrough = hero >= 0 && hero < static_cast<int>(DataCache::arrCharData.size())
                               ? DataCache::arrCharData[hero].indexBreakthrough
                               : 0;
  const DataIngame& data = GameManager::Instance() ? GameManager::Instance()->dataIngame : Tables::Ingame();
  const souls::Need need = souls::SoulsNeeded(data.dataPriceSoulRanks, VariableSystem::RankHeroStrongest, breakthrough,
                                              &VariableSystem::GetCountSouls);
  // With no row for the rank the tier stays as it was, and nothing is offered.
  if (need.tier) soulsID = *need.tier;
  countSoulNeed = need.count;
  GetPrice();
  const Picture sprite = SoulPicture(soulsID);
  for (const Ref<ItemShopSpecial>& slot : arrItemShopSpecial) {
    // The price covers the whole count and is rounded once, at the end: 3 souls at 12.4 each cost
    // 37, not 3 * 12.
    const int price = slot->_typeAdd == TypeUnlock::Coin      ? RoundToInt(priceCoin * countSoulNeed)
                      : slot->_typeAdd == TypeUnlock::CoinPvp ? RoundToInt(priceCoinPvp * countSoulNeed)
                                                              : kNoPrice;
    slot->Init(countSoulNeed, soulsID, sprite, price);
  }
  // Has to follow the loop: `Init` writes the needed count into every slot, and this replaces it
  // in the product slot with the pack's larger one.
  GenPackSoul();
  Open();
}

// The loop runs to the end of the table, so the last row for the tier counts. Without such a row
// the prices stay as they were.
void FormShopSpecial::GetPrice() {
  for (const DataPriceSpecial& row : SoulTables::Get().arrDataPrice) {
    if (row.soulID != soulsID) continue;
    priceCoin = row.priceCoin;
    priceCoinPvp = row.priceCoinPvp;
  }
}

void FormShopSpecial::GenPackSoul() {
  const std::vector<SoulPackData>& packs = SoulTables::Get().soulsPackData;
  const souls::PackChoice choice = souls::PickPack(packs, soulsID, countSoulNeed);
  soulsPackCurrent = choice.pack >= 0 ? packs[choice.pack] : SoulPackData{};
  soulsPackAdd = choice.souls;
  arrItemShopSpecial[kProductSlot]->SetPriceIAP(soulsPackAdd,
                                                choice.pack >= 0 ? soulsPackCurrent.keyPrice : IAP_Product::None);
}

// Sold slots are merely hidden, so each opening shows all of them again.
void FormShopSpecial::Open() {
  EnsureBuilt();
  FormBase::Open();
  objTxtTitle->SetActive(true);
  objTxtBoughtAll->SetActive(false);
  for (const Ref<ItemShopSpecial>& slot : arrItemShopSpecial) slot->Owner().SetActive(true);
}

void FormShopSpecial::_OnClickBuyPack() {
  FormBase::PlaySoundClick();
  // With no pack chosen there is nothing to buy, and the store isn't asked.
  if (soulsPackAdd <= 0) return;
  if (CC_Interface* facade = CC_Interface::current.Get()) facade->PurchaseItem(soulsPackCurrent.keyPrice);
}

void FormShopSpecial::_OnClickBuy(int slot) {
  if (slot >= 0 && slot < static_cast<int>(arrItemShopSpecial.size())) arrItemShopSpecial[slot]->_OnClickBuy();
}

void FormShopSpecial::PurchaseSuccess() {
  VariableSystem::AddSouls(soulsID, soulsPackAdd);
  if (GameManager* game = GameManager::Instance(); game && game->popupGetSouls) {
    game->popupGetSouls->_Init(soulsPackAdd, ToIndex(soulsID));
  }
  arrItemShopSpecial[kProductSlot]->Owner().SetActive(false);
  CheckBoughtAllPack();
}

void FormShopSpecial::CheckBoughtAllPack() {
  int hidden = 0;
  // Sales may come in any order, so the hidden slots are counted afresh: after two sales the count
  // is 2 and the heading stays.
  for (const Ref<ItemShopSpecial>& slot : arrItemShopSpecial) hidden += slot->Owner().IsActiveSelf() ? 0 : 1;
  if (hidden != kSlotCount) return;
  objTxtTitle->SetActive(false);
  objTxtBoughtAll->SetActive(true);
}

void FormShopSpecial::Close() {
  GameManager* game = GameManager::Instance();
  // Over the tower's item picker the picker starts the fight; otherwise the countdown does.
  const bool picking = game && game->popupSelectItem && game->popupSelectItem->isOpened;
  if (game && !picking && game->imgCountdown) game->imgCountdown->Owner().SetActive(true);
  FormBase::Close();
}

}  // namespace brawlora
