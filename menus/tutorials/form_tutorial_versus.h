// Teaches the set-up of a versus match, over the screens that make it. Those advance it: the player's pick at step 0
// and its lock at 1, the enemy's pick at 2 and its lock at 3, the difficulty at 4 and 5 (`CheckTutorial`), the fight
// button at 6 and that of the arena pick at 7. Each step shows its own hint, in the stored language.
#pragma once

#include <string>
#include <vector>

#include "foundation/ui/form_base.h"

namespace brawlora {

class FormTutorialVersus : public FormBase {
 public:
  /// What shows at one step.
  struct TutorialVersus {
    int id = 0;
    Ref<GameObject> objShow;
  };
  /// At this step the lesson closes; an index here or beyond counts as given.
  static constexpr int kLastStep = 8;
  /// Its place among the screens: over all of them while the difficulty is chosen, else under the versus screens,
  /// which the menu scene makes after it.
  static constexpr int kOverAll = 30001, kUnder = 1;

  int indexTut = 0;
  bool isTutorial = false;
  int sortingOrder = kUnder;
  Ref<GameObject> objCurrent;
  std::vector<TutorialVersus> lstTutVersus;
  Ref<GameObject> objBlack, objTxtWhoSelect1, objTxtWhoSelect2;
  /// Over the whole screen; while it catches touches, nothing below it gets them.
  Ref<Image> imgRaycast;

  void Open() override;
  void Close() override;
  void OnNextGuide();
  /// Advances if the tutorial runs and stands at that step.
  void CheckTutorial(int id);
  /// The versus screens' own steps: goes on when the lesson runs and stands at `step`.
  static void AdvanceFrom(int step);

 private:
  void Build() override;
  /// A player who leaves the versus road before its end leaves the lesson with it, so that it cannot lie over other
  /// screens.
  void Update() override;
  /// Back to its place among the screens, under the versus screens that are made after it.
  void BackUnder();

  /// Puts what the lesson shows over every screen, and hides or shows it with the lesson.
  void ShowOver(bool shown);

  int homeIndex_ = -1;
  bool wasOnTheRoad_ = false;
  Ref<GameObject> objOver_;
};

}  // namespace brawlora
