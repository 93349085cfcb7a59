/*
 * Prepares a resumed run: it replays the item schedule for the floors already passed, shows the
 * items drawn, and leads on to the hero picker. _Init fills the labels, opens the popup and calls
 * RandomizeItems, which draws into the shared tower data and then rebuilds the tiles from it. A
 * reroll clears that data first and takes the same path.
 */
#include "modes/tower/popup_ready_fight_pc_mode.h"

#include <fmt/core.h>

#include "engine/ui/label.h"
#include "foundation/localization/localize.h"
#include "foundation/platform/cc_interface.h"
#include "foundation/platform/presentation.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "modes/select/form_select_hero_story.h"
#include "modes/tower/data_tower_mode.h"
#include "modes/tower/form_tower_mode.h"
#include "modes/tower/item_support_pc_mode.h"
#include "modes/tower/tower_video.h"

namespace brawlora {
namespace {

/// The first item comes on floor 1, the next two floors later, and each gap after is one floor longer.
constexpr int kFirstItemFloor = 1, kFirstItemGap = 2;

MenuManager& Menu() { return *MenuManager::Instance(); }

std::string StageText(int floor) { return fmt::format("{} {}", Localize(Key::Stage), floor); }

// Relies on the enum's order: the one-off items stand from Bloodthirst to the end.
bool IsOneOff(ItemPCMode item) { return item >= ItemPCMode::Bloodthirst; }

}  // namespace

void PopupReadyFightPCMode::_Init() {
  EnsureBuilt();
  const DataTowerMode& tower = *DataTowerMode::Instance();
  txtCurrentStage->SetText(StageText(tower.floorCurrent));
  txtYourRecord->SetText(StageText(VariableSystem::IndexFloorSaved));
  Open();
  RandomizeItems();
}

void PopupReadyFightPCMode::RandomizeItems() {
  DataTowerMode& tower = *DataTowerMode::Instance();
  tower.OnSetNotDetectRegen(false);
  int last = kFirstItemFloor, gap = kFirstItemGap;
  if (kFirstItemFloor < tower.floorCurrent) RandomItem();
  // On floor 11 the draws are for floors 1, 3, 6 and 10, which leaves 10 as the last item floor
  // and 5 as the gap, so the battle's next offer comes on floor 15. On floor 10 itself the loop
  // stops after 6 with a gap of 4, and floor 10 gets its offer in the battle.
  for (int floor = last + gap; floor < tower.floorCurrent; floor = last + gap) {
    RandomItem();
    last = floor;
    ++gap;
    tower.lvCheckShowItem = static_cast<float>(last);
    tower.step = static_cast<float>(gap);
  }
  tower.OnSetNotDetectRegen(true);
  CreateListItem();
}

void PopupReadyFightPCMode::RandomItem() {
  DataTowerMode& tower = *DataTowerMode::Instance();
  const ItemPCModeData drawn = tower.PickSingleItem();
  tower.AddItem(drawn.item);
  // The weight becomes 0 and the entry stays, because the weights are indexed by item.
  if (IsOneOff(drawn.item)) tower.arrProps[ToIndex(drawn.item)] = 0;
}

void PopupReadyFightPCMode::CreateListItem() {
  // The tiles of an earlier draw go before the new ones come.
  rectGrid->DestroyChildren();
  tiles_.clear();
  for (const ItemPCModeData& carried : DataTowerMode::Instance()->lstItemsCurrent) {
    // Small fills the empty ref just added to the vector, so the tile can be reached through
    // back() right after.
    ItemSupportPCMode::Small(tiles_.emplace_back()).AttachTo(*rectGrid);
    tiles_.back()->_Init(carried.item);
  }
}

void PopupReadyFightPCMode::_OnClickWatchAds() {
  PlaySoundClick();
  RewardAfterTowerVideo("ReRandommizePowerMode", [popup = Ref(*this)] {
    if (popup) popup->CallbackWatchAds();
  });
}

// The weights must be restored along with the cleared list; otherwise one-off items from the
// discarded draw would stay out of the new one.
void PopupReadyFightPCMode::CallbackWatchAds() {
  DataTowerMode::Instance()->lstItemsCurrent.clear();
  FormTowerMode::RestoreArrProbs();
  RandomizeItems();
}

void PopupReadyFightPCMode::_OnClickFightNow() {
  PlaySoundClick();
  Menu().formSelectHeroStory->Open();
  Close();
}

void PopupReadyFightPCMode::_OnRestart() {
  PlaySoundClick();
  VariableSystem::IndexFloorPowerChallenge = 1;
  DataTowerMode::Instance()->_Init(false);
  Menu().formSelectHeroStory->Open();
  Menu().formTowerMode->Close();
  Close();
}

}  // namespace brawlora
