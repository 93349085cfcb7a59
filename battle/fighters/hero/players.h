// The components on a hero's object. They only decide when the controller's work of each tick runs.
#pragma once

#include "battle/fighters/hero/char_controller.h"

namespace brawlora {

/// Stands still while the match is paused.
class PlayerArdo : public CharController {
 private:
  void Update() override;
};

class PlayerBrevan : public PlayerArdo {};

/// Reads the controls and shows its state during a pause too, when no time passes.
class PlayerView : public CharController {
 public:
  /// Sets the hero up again four seconds from now.
  Routine IEWaitStart();

 private:
  void Update() override;
};

}  // namespace brawlora
