/*
 * Sells souls by tier for coins or PvP coins, within a daily limit per tier. Choosing a tile
 * resets the amount and the prices, the plus and minus buttons change them together, and a
 * purchase takes the money first and then goes through Deliver. The tiles' remaining allowance
 * must be refreshed before CheckLimitedBuyItem, which reads it.
 */
#include "modes/souls/form_shop_soul.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/core/utils.h"
#include "foundation/platform/presentation.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "menus/popups/popup_get_coin.h"
#include "menus/popups/popup_no_coin.h"
#include "modes/souls/form_soul_manager.h"
#include "modes/souls/soul_tables.h"
#include "modes/souls/soul_views.h"

namespace brawlora {
namespace {

SoulsID Tier(int id) { return static_cast<SoulsID>(id); }
const SoulData& RowOf(int id) { return SoulTables::Get().soulData.at(id); }

}  // namespace

void ItemSoulShop::_Init() { (SoulName(Tier(ID)) + "*").ShowOn(*txtTitleSoul); }

void ItemSoulShop::GetCountLimit() {
  const Property<int>* bought = VariableSystem::SoulsBoughtInDay(Tier(ID));
  // With a limit of 5 and 3 bought, 2 remain; 7 bought give 0, not -2. A tier without a counter
  // counts as none bought.
  countLimited = std::max(0, RowOf(ID).limitBuy - (bought ? bought->Get() : 0));
  txtCount->SetText(std::to_string(countLimited));
}

void ItemSoulShop::OnSelected() { objSelected->SetActive(true); }
void ItemSoulShop::OnDeselected() { objSelected->SetActive(false); }

void FormShopSoul::Open() {
  EnsureBuilt();
  SetCountItems();
  SetLimitBuy();
  objBtnBuyCoinPvp->SetActive(!IsForReview());
  idItemSelected = 0;
  for (const Ref<ItemSoulShop>& tile : arrItemSouls) tile->OnDeselected();
  // Comes after SetLimitBuy, whose result it needs, and before the base opens: while isOpened is
  // still false, this choice makes no click sound.
  _OnClickSelectItem(0);
  FormBase::Open();
  for (const Ref<ItemSoulShop>& tile : arrItemSouls) tile->_Init();
}

void FormShopSoul::SetCountItems() { souls::ShowOwned(txtCountItems); }

void FormShopSoul::SetLimitBuy() {
  for (const Ref<ItemSoulShop>& tile : arrItemSouls) tile->GetCountLimit();
}

void FormShopSoul::_OnClickSelectItem(int tier) {
  if (tier < 0 || tier >= static_cast<int>(arrItemSouls.size())) return;
  if (isOpened) PlaySoundClick();
  // The old tile is released before idItemSelected changes, since Tile() goes by it.
  Tile().OnDeselected();
  idItemSelected = tier;
  Tile().OnSelected();
  imgSelected_->SetPicture(SoulPicture(Tier(tier)));
  SoulName(Tier(tier)).ShowOn(*txtNameSelected_);
  CheckLimitedBuyItem();
  ShowUnitPrices();
}

void FormShopSoul::CheckLimitedBuyItem() {
  const bool soldOut = Tile().countLimited <= 0;
  // A sold-out tier gets an amount of 0, which both buy methods refuse.
  countInBuy = soldOut ? 0 : 1;
  objLimitOnDayCoin->SetActive(soldOut);
  objLimitOnDayPvp->SetActive(soldOut);
  txtCountBuy->SetText(std::to_string(countInBuy));
}

// Shows the price of one, also for a sold-out tier whose amount is 0.
void FormShopSoul::ShowUnitPrices() {
  coinBuyDefault = RowOf(idItemSelected).priceCoin;
  coinPvpBuyDefault = RowOf(idItemSelected).pricePvp;
  coinBuy = coinBuyDefault;
  coinPvpBuy = coinPvpBuyDefault;
  txtCoinBuy->SetText(Utils::formatStringWithDot(coinBuy));
  txtCoinPvpBuy->SetText(Utils::formatStringWithDot(coinPvpBuy));
}

void FormShopSoul::ShowTotals() {
  // At 150 each, 3 cost 450. The buy methods charge these stored totals.
  coinBuy = countInBuy * coinBuyDefault;
  coinPvpBuy = countInBuy * coinPvpBuyDefault;
  txtCountBuy->SetText(std::to_string(countInBuy));
  txtCoinBuy->SetText(Utils::formatStringWithDot(coinBuy));
  txtCoinPvpBuy->SetText(Utils::formatStringWithDot(coinPvpBuy));
}

void FormShopSoul::_OnClickIncrease() {
  if (Tile().countLimited <= 0 || countInBuy >= Tile().countLimited) return;
  PlaySoundClick();
  ++countInBuy;
  ShowTotals();
}

void FormShopSoul::_OnClickDecrease() {
  // The buttons stop at 1; an amount of 0 means sold out.
  if (countInBuy < 2) return;
  --countInBuy;
  PlaySoundClick();
  ShowTotals();
}

void FormShopSoul::_OnClickBuySoulsByCoin() {
  PlaySoundClick();
  if (objLimitOnDayCoin->IsActiveSelf() || countInBuy <= 0) return;
  // Coins equal to the price are enough.
  if (VariableSystem::Coins.Get() < coinBuy) {
    if (PopupNoCoin* popup = MenuManager::Instance()->formPopupNoCoin.Get()) popup->Open();
    return;
  }
  VariableSystem::SpendCoins(coinBuy);
  Deliver();
}

void FormShopSoul::_OnClickBuySoulByCoinPvp() {
  PlaySoundClick();
  if (objLimitOnDayPvp->IsActiveSelf() || countInBuy <= 0) return;
  if (VariableSystem::CoinPvp.Get() < coinPvpBuy) {
    if (GameObject* popup = MenuManager::Instance()->objPopupNoCoinPvp.Get()) popup->SetActive(true);
    return;
  }
  VariableSystem::CoinPvp = VariableSystem::CoinPvp.Get() - coinPvpBuy;
  Deliver();
}

// Runs once the price is paid. The order matters: _AddGift raises the day's count, SetLimitBuy
// rereads it, and CheckLimitedBuyItem resets countInBuy, so the popup must get the amount before
// that. With 2 left and 2 bought, the tier ends as sold out.
void FormShopSoul::Deliver() {
  MenuManager& menu = *MenuManager::Instance();
  if (FormSoulManager* manager = menu.formSoulManager.Get()) manager->UpdateCoinAndCoinPvp();
  _AddGift(idItemSelected, countInBuy);
  if (menu.formPopupGetSoul) menu.formPopupGetSoul->_Init(countInBuy, idItemSelected);
  souls::PlayRewardSound();
  SetCountItems();
  SetLimitBuy();
  CheckLimitedBuyItem();
  ShowUnitPrices();
}

void FormShopSoul::_AddGift(int tier, int count) {
  VariableSystem::AddSouls(Tier(tier), count);
  if (Property<int>* bought = VariableSystem::SoulsBoughtInDay(Tier(tier))) *bought += count;
}

}  // namespace brawlora
