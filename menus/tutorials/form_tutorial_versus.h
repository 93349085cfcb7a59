// Teaches the set-up of a versus match, over the screens that make it. Those advance it: the player's pick at step 0
// and its lock at 1, the enemy's pick at 2 and its lock at 3, the difficulty at 4 and 5, the fight button at 6 and that
// of the arena pick at 7.
#pragma once

#include "foundation/ui/form_base.h"

namespace brawlora {

class FormTutorialVersus : public FormBase {
 public:
  int indexTut = 0;
  bool isTutorial = false;

  void Open() override;
  void Close() override;
  void OnNextGuide();
  /// Advances if the tutorial runs and stands at that step.
  void CheckTutorial(int id);

 private:
  void Build() override;
};

}  // namespace brawlora
