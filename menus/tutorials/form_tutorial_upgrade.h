// Teaches unlocking and upgrading a hero, over the hero screen. A tap advances the steps that only explain; the hero
// screen advances steps 1 and 4 (the list has come to rest on a hero), 2 (unlocked) and 5 (upgraded).
#pragma once

#include "foundation/ui/form_base.h"

namespace brawlora {

class FormTutorialUpgrade : public FormBase {
 public:
  int indexTut = 0;
  bool isTutorial = false;
  /// The pointer at the main menu's hero button. It is there whether or not this screen is built.
  Ref<GameObject> objBtnHero;

  void Open() override;
  void Close() override;
  void OnNextGuide(bool isIncIndex);
  /// Counts the step at once, and shows the next after a wait.
  void OnNextGuideDelay(float time);

 private:
  void Build() override;
};

}  // namespace brawlora
