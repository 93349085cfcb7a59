#include "modes/select/form_select_difficult.h"

#include "foundation/player/variable_system.h"

namespace brawlora {

void FormSelectDifficult::_OnClickSelectDifficult(int id) {
  PlaySoundClick();
  if (id >= int(DifficultMode::Easy) && id <= int(DifficultMode::God)) {
    VariableSystem::diffMode = static_cast<DifficultMode>(id);
  }
  // The versus set-up that follows comes with its mode.
  Close();
}

}  // namespace brawlora
