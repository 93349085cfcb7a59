/*
 * Passes a tap on an arena's tile to the arena picker and frames the tile.
 */
#include "modes/select/item_map.h"

#include "menus/menu_manager.h"
#include "modes/select/form_select_map.h"

namespace brawlora {

void ItemMap::_OnClickSelected() {
  if (!formSelectMap) formSelectMap = MenuManager::Instance()->formSelectMap;
  // Leaves before the sound, so tapping the chosen arena again is silent.
  if (formSelectMap->IdSelect == ID) return;
  FormBase::PlaySoundClick();
  OpenHighlight();
  formSelectMap->SelectMap(ID);
}

void ItemMap::OpenHighlight() { objSelected->SetActive(true); }
void ItemMap::OnDeselect() { objSelected->SetActive(false); }

}  // namespace brawlora
