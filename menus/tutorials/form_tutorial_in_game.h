// The lesson before a new player's first fight. Each step unlocks one control, and the fighters' code advances it when
// the player has done what it asks; a tap advances the mentor's words at either end.
#pragma once

#include "foundation/ui/form_base.h"

namespace brawlora {

class FormTutorialInGame : public FormBase {
 public:
  bool isTutorial = false;
  /// 1 move, 2 and 3 melee, 4 blast, 5 charge, 6 beam, 7 block, 8 teleport, 9 ultimate.
  int indexTut = 0;
  /// The melee attacks of this step.
  int countMeleeAtk = 0;

  void Open() override;
  void OnNextGuide();

 private:
  void Build() override;
};

}  // namespace brawlora
