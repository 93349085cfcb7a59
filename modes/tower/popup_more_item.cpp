/*
 * Shows one more item that the player may take for a video, and starts the floor from its fight
 * button. _Init resets the popup for the item and opens it, a watched video or a subscription
 * leads to CallbackWatchAds, and _OnClickFight closes it and starts the game.
 */
#include "modes/tower/popup_more_item.h"

#include "battle/match/game_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/presentation.h"
#include "foundation/player/variable_system.h"
#include "foundation/ui/kit.h"
#include "menus/subscription/data_subcription.h"
#include "modes/tower/item_support_pc_mode.h"
#include "modes/tower/popup_select_item.h"
#include "modes/tower/tower_video.h"

namespace brawlora {

void PopupMoreItem::_Init(ItemPCMode item) {
  EnsureBuilt();
  itemCurrent = item;
  const ItemPCModeData& row = DataTowerMode::Instance()->lstItems.at(ToIndex(item));
  imgItem->SetPicture(kit::Art(row.sprItem).picture);
  txtTitleItem->SetText(ItemText(row.keyItem));
  txtDesItem->SetText(ItemText(row.keyDesItem));
  // The popup is reused, so all four objects return to the state before the reward;
  // CallbackWatchAds flips each of them.
  objBtnAds->SetActive(true);
  objSelected->SetActive(false);
  objTxtReady->SetActive(false);
  objTxtTitleDefault->SetActive(true);
  Open();
}

void PopupMoreItem::_OnClickWatchAds() {
  PlaySoundClick();
  // A subscriber gets it at once.
  if (DataSubcription::IsHeld()) return CallbackWatchAds();
  RewardAfterTowerVideo("moreitempcmode", [popup = Ref(*this)] {
    if (popup) popup->CallbackWatchAds();
  });
}

// The item goes both to the run's data and to the battle in progress, if there is one. A one-off
// item also loses its weight, so later draws pass it over.
void PopupMoreItem::CallbackWatchAds() {
  PopupSelectItem::RemoveProbs(itemCurrent);
  DataTowerMode::Instance()->AddItem(itemCurrent);
  if (GameManager* game = GameManager::Instance()) game->AddItem(itemCurrent);
  objBtnAds->SetActive(false);
  objSelected->SetActive(true);
  objTxtReady->SetActive(true);
  objTxtTitleDefault->SetActive(false);
}

void PopupMoreItem::_OnClickFight() {
  PlaySoundClick();
  Close();
  if (GameManager* game = GameManager::Instance()) game->StartGame();
}

}  // namespace brawlora
