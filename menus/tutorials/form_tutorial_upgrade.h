// Teaches unlocking and upgrading a hero, over the hero screen. Ulvar speaks the steps that only explain, and a tap
// goes on; the others point at a part of the hero screen, which advances them itself: steps 1 and 4 when the list comes
// to rest on a hero, 2 when a hero is unlocked and 5 when one is upgraded. Until the hero screen offers it, a hand
// points at the main menu's hero button.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ui/form_base.h"
#include "menus/tutorials/read_xml.h"

namespace brawlora {

class FormTutorialUpgrade : public FormBase {
 public:
  /// One step, as the tutorial's resource gives it.
  struct TutorialUpgrade {
    int id = 0;
    std::string strInfor;
    /// What is pointed at (the order of `FormHero::Landmark`), or -1 while the mentor speaks.
    int idObject = -1;
    /// The centre of the text frame, in design units from the middle of the screen, y upward.
    Vec2 vtPos{};
  };
  static constexpr int kSteps = 9;
  /// As many as the hero screen has landmarks.
  static constexpr int kTargets = 6;

  int indexTut = 0;
  bool isTutorial = false;
  std::vector<TutorialUpgrade> lstTutUpgrade;
  /// The pointers, one for each landmark, that follow it wherever it is drawn.
  std::array<Ref<GameObject>, kTargets> lstObjTut;
  Ref<GameObject> objTutCurrent;
  Ref<GameObject> objUlvar, rectFrameText;
  Ref<Image> imgBlack;
  Ref<Label> txtUlvar, txtFrameText;
  /// The pointer at the main menu's hero button; absent until it is first shown.
  Ref<GameObject> objBtnHero;

  void Open() override;
  void Close() override;
  void OnNextGuide(bool isIncIndex);
  /// Counts the step at once, and shows it after a wait.
  void OnNextGuideDelay(float time);
  /// Reads the nine steps in the stored language.
  void _Init();
  /// Points at the main menu's hero button, which leads to the lesson.
  void ShowHeroButtonHint(GameObject& heroButton);

 private:
  void Build() override;
  void LateUpdate() override;
  Routine IEOnNext(float time);
  /// The mentor's words over a dark screen, or a framed hint by what it points at.
  void Present(const TutorialUpgrade& step);
  /// Moves the pointer shown onto its landmark.
  void FollowTarget();
  /// A tap while the mentor speaks.
  void _OnClickNext();

  std::optional<ReadXML> textGuideXML;
  /// What the pointer shown follows.
  Ref<GameObject> target_;
  /// Everything the lesson shows over the hero screen.
  Ref<GameObject> objLesson;
};

}  // namespace brawlora
