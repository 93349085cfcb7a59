/*
 * Keeps one arena current in IdSelect, and shows its background and name. A tap on a tile or a
 * random draw moves that index, each time hiding the old background before the index changes,
 * since the index is the only record of which one is visible. Fight stores the current arena for
 * the match and opens the versus intro.
 */
#include "modes/select/form_select_map.h"

#include "engine/core/random.h"
#include "engine/time/time.h"
#include "engine/ui/label.h"
#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "menus/tutorials/form_tutorial_versus.h"
#include "modes/select/form_vs.h"
#include "modes/select/item_map.h"

namespace brawlora {

void FormSelectMap::Open() {
  EnsureBuilt();
  FormBase::Open();
  arrItemMap[std::size_t(IdSelect)]->_OnClickSelected();
  txtNameMap->SetText(arrStrNameMap[std::size_t(IdSelect)]);
  arrObjBg[std::size_t(IdSelect)]->SetActive(true);
  ShowFrame(IdSelect, true);
}

void FormSelectMap::ShowFrame(int id, bool shown) {
  ItemMap& tile = *arrItemMap[std::size_t(id)];
  shown ? tile.OpenHighlight() : tile.OnDeselect();
}

// Ends the random mode and clears the old tile's frame, but does not light the new one here.
void FormSelectMap::SelectMap(int _id) {
  isRandom = false;
  timerChange = 0;
  ShowFrame(IdSelect, false);
  objRdSelected->SetActive(false);
  arrObjBg[std::size_t(IdSelect)]->SetActive(false);
  IdSelect = _id;
  arrObjBg[std::size_t(IdSelect)]->SetActive(true);
  txtNameMap->SetText(arrStrNameMap[std::size_t(IdSelect)]);
}

// IdSelect is kept, so the last arena stays in view until the first draw replaces it.
void FormSelectMap::_OnClicKRdMap() {
  ShowFrame(IdSelect, false);
  objRdSelected->SetActive(true);
  txtNameMap->SetText("RANDOM");
  timerChange = 0;
  isRandom = true;
}

void FormSelectMap::Update() {
  if (!isRandom) return;
  timerChange += Time::Delta();
  // The timer restarts only after a change, so a repeated draw does not cost another 0.7 seconds.
  if (timerChange <= kRandomStep) return;
  indexRand = Random().Range(0, int(arrItemMap.size()));
  // A draw of the arena already shown is drawn again next frame.
  if (indexRand == IdSelect) return;
  PlaySoundClick();
  arrObjBg[std::size_t(IdSelect)]->SetActive(false);
  IdSelect = indexRand;
  arrObjBg[std::size_t(IdSelect)]->SetActive(true);
  timerChange = 0;
}

void FormSelectMap::_OnClickFight() {
  PlaySoundClick();
  // In random mode this is the arena in view at the moment of the press, with no further draw.
  VariableSystem::idMapSelected = IdSelect;
  VariableSystem::IsSelectedMap = true;
  FormTutorialVersus::AdvanceFrom(7);
  MenuManager::Instance()->formVS->Open();
  Close();
}

void FormSelectMap::_OnClickClose() {
  PlaySoundClick();
  Close();
}

}  // namespace brawlora
