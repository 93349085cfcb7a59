/*
 * Decides before each floor whether the player gets an item offer, the soul offer or the fight at
 * once. _Init keeps the schedule in _oldValue and _step, taken from the tower data on the first
 * call, and on an item floor opens the picker. A tap stores the choice, and the get button grants
 * it and passes on to PopupMoreItem, whose fight button starts the floor.
 */
#include "modes/tower/popup_select_item.h"

#include "battle/match/game_manager.h"
#include "engine/core/random.h"
#include "foundation/core/random_tools.h"
#include "foundation/platform/presentation.h"
#include "modes/souls/form_shop_special.h"
#include "modes/tower/item_support_pc_mode.h"
#include "modes/tower/popup_more_item.h"

namespace brawlora {
namespace {

// These have to match the schedule that PopupReadyFightPCMode replays, since a resumed run
// continues from the values it stored.
constexpr int kFirstItemFloor = 1, kFirstItemGap = 2;
/// Every this many floors of a scene the soul offer may come, half of the time.
constexpr int kShopEvery = 10;
constexpr float kShopWeight = 50;

}  // namespace

void PopupSelectItem::_Init() {
  EnsureBuilt();
  btnGet->SetActive(false);
  objHint->SetActive(true);
  DataTowerMode& tower = *DataTowerMode::Instance();
  const int floor = tower.floorCurrent;
  // Only the first call in a scene reads the resumed schedule; after that the members carry it,
  // and reading again would set it back.
  if (std::exchange(isFirst, false)) {
    _oldValue = static_cast<int>(tower.lvCheckShowItem);
    _step = static_cast<int>(tower.step);
  }
  ++countMatch;

  bool offer = false;
  // Floor 1 restarts the schedule. From 1 and 2 the next offer is on floor 3, which leaves 3 and
  // 3, then on floor 6, which leaves 6 and 4. The test is for equality, so this must run on each
  // item floor.
  if (floor == kFirstItemFloor) {
    _oldValue = kFirstItemFloor;
    _step = kFirstItemGap;
    offer = true;
  } else if (floor == _oldValue + _step) {
    _oldValue = floor;
    ++_step;
    offer = true;
  }

  if (!offer) {
    // If the soul offer opens, this method does not start the clock. On an item floor the result
    // is ignored, because the picker opens in either case.
    if (!IsForReview() && CheckShowShopSpecial(countMatch)) return;
    StartFight();
    return;
  }
  ++countSelect;
  if (!IsForReview()) CheckShowShopSpecial(countMatch);
  lstItems = tower.PickItem(countSelect == 1);
  idSelected = -1;
  for (std::size_t i = 0; i < arrItemSupPCmode.size(); ++i) arrItemSupPCmode[i]->_Init(lstItems[i].item);
  Open();
}

void PopupSelectItem::StartFight() const {
  if (GameManager* game = GameManager::Instance()) game->StartClock();
}

bool PopupSelectItem::CheckShowShopSpecial(int countCheck) {
  // The count is of floors started in this scene, not the floor number: a run resumed on floor 12
  // reaches its tenth on floor 21.
  if (countCheck % kShopEvery != 0) return false;
  if (RandomByWeight::Choose({kShopWeight, kShopWeight}) != 0) return false;
  GameManager* game = GameManager::Instance();
  if (!game || !game->formShopSpecial) return false;
  game->formShopSpecial->_Init();
  return true;
}

void PopupSelectItem::_OnClickSelectItems(int id) {
  PlaySoundClick();
  btnGet->SetActive(true);
  objHint->SetActive(false);
  // At -1 nothing is marked yet. The old mark goes before the new one comes, so tapping the same
  // tile twice leaves it marked.
  if (idSelected >= 0) arrItemSupPCmode[idSelected]->OnDeselected();
  arrItemSupPCmode[id]->OnSelected();
  idSelected = id;
  itemCurrent = lstItems[id];
}

void PopupSelectItem::_OnClickGet() {
  if (!itemCurrent) return;
  PlaySoundClick();
  const ItemPCMode chosen = itemCurrent->item;
  // The bonus is drawn from the same three items and must differ from the choice, so itemCurrent
  // has to be set by now. Its own weight changes only if the player takes it.
  popupMoreItems->_Init(lstItems[RandomItemX2()].item);
  RemoveProbs(chosen);
  DataTowerMode::Instance()->AddItem(chosen);
  if (GameManager* game = GameManager::Instance()) game->AddItem(chosen);
  Close();
}

int PopupSelectItem::RandomItemX2() const {
  // The three on offer differ, so another one is always there.
  for (;;) {
    const int index = Random().Range(0, static_cast<int>(lstItems.size()));
    if (!itemCurrent || lstItems[index].item != itemCurrent->item) return index;
  }
}

void PopupSelectItem::RemoveProbs(ItemPCMode item) {
  if (item >= ItemPCMode::Bloodthirst) DataTowerMode::Instance()->arrProps[ToIndex(item)] = 0;
}

}  // namespace brawlora
