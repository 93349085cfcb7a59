/*
 * Stores the tapped difficulty when its id is in range, then opens the versus set-up and closes
 * this popup whatever the id was.
 */
#include "modes/select/form_select_difficult.h"

#include "foundation/player/variable_system.h"
#include "menus/menu_manager.h"
#include "modes/versus/form_verus.h"

namespace brawlora {

void FormSelectDifficult::_OnClickSelectDifficult(int id) {
  PlaySoundClick();
  if (id >= int(DifficultMode::Easy) && id <= int(DifficultMode::God)) {
    VariableSystem::diffMode = static_cast<DifficultMode>(id);
  }
  MenuManager::Instance()->formVerus->Open();
  Close();
}

}  // namespace brawlora
