/*
 * Keeps a difficulty tile's status and its three overlays in step, and fills reward tiles from
 * reward data. `ShowStatus` sets the state that `_OnClickSelect` later checks, and a click passes
 * the choice on to the store and the popup.
 */
#include "modes/ape_planet/ape_tiles.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/core/utils.h"
#include "modes/ape_planet/popup_play_ape_planet.h"
#include "modes/souls/soul_tables.h"

namespace brawlora {

void ItemGamemodeApe::OnLock() {
  statusMode = StatusMode::Lock;
  objSelect->SetActive(false);
  objLocked->SetActive(true);
  objWinner->SetActive(false);
}

// Shows no overlay at all, which also clears an earlier selection.
void ItemGamemodeApe::OnOpen() {
  statusMode = StatusMode::Open;
  objSelect->SetActive(false);
  objLocked->SetActive(false);
  objWinner->SetActive(false);
}

void ItemGamemodeApe::OnWinner() {
  statusMode = StatusMode::Destroyed;
  objSelect->SetActive(false);
  objLocked->SetActive(false);
  objWinner->SetActive(true);
}

void ItemGamemodeApe::ShowStatus(StatusMode status) {
  switch (status) {
    case StatusMode::Lock:
      OnLock();
      break;
    case StatusMode::Open:
      OnOpen();
      break;
    case StatusMode::Destroyed:
      OnWinner();
      break;
  }
}

void ItemGamemodeApe::_OnClickSelect() {
  // `OnSelectMode` does not check whether a difficulty is open, so locked and beaten ones have to
  // be stopped here.
  if (statusMode != StatusMode::Open) return;
  // The store comes first, so its boss and rewards already belong to the new difficulty when the
  // popup is told.
  DataApePlanetMode::Instance()->OnSelectMode(idMode);
  if (popup) popup->OnChangSttItemMode(idMode);
  objSelect->SetActive(true);
  objLocked->SetActive(false);
  objWinner->SetActive(false);
}

void ItemGiftApePlanet::Init(const RewardData& reward) {
  // A tile that showed another kind of reward before keeps none of its icon.
  for (const Ref<Image>& icon : {imgCoin, imgCoinPvp, imgSouls}) icon->Owner().SetActive(false);
  // Each kind reads its own amount field, so the icon and the number must be chosen together.
  switch (reward.typeReward) {
    case TypeReward::Souls:
      imgSouls->SetPicture(SoulPicture(reward.soulId));
      imgSouls->Owner().SetActive(true);
      txtGift->SetText("+" + Utils::formatStringWithDot(reward.soulsGift));
      break;
    case TypeReward::CoinPvp:
      imgCoinPvp->Owner().SetActive(true);
      txtGift->SetText("+" + Utils::formatStringWithDot(reward.coinsPvpAdd));
      break;
    case TypeReward::Coins:
      imgCoin->Owner().SetActive(true);
      txtGift->SetText("+" + Utils::formatStringWithDot(reward.coinsAdd));
      break;
  }
}

}  // namespace brawlora
