/*
 * Runs the versus lesson as a step counter that the versus screens push forward. They call
 * `AdvanceFrom` with the step they finish, `CheckTutorial` drops the call unless the lesson stands
 * there, and `OnNextGuide` enters the next step and swaps the hint. The form itself holds the
 * touch catcher and changes its place among the screens, while what is seen hangs in a separate
 * overlay, so the two are raised and hidden separately. `Update` ends the lesson when its screens
 * close.
 */
#include "menus/tutorials/form_tutorial_versus.h"

#include <algorithm>
#include <limits>

#include "engine/ui/image.h"
#include "menus/menu_manager.h"
#include "modes/select/form_select_map.h"
#include "modes/versus/form_verus.h"

namespace brawlora {
namespace {

/// The steps at which the difficulty is chosen: the scene's "Blocker" stops taking touches as the list opens.
constexpr int kDifficultyStep = 4;
constexpr int kRaycastDim = 216;

}  // namespace

void FormTutorialVersus::Open() {
  // The place is taken once, at the first opening, before a later step can bring the form to the
  // front; taking it again afterwards could store the raised place as home.
  if (GameObject* canvas = Owner().Parent(); canvas && homeIndex_ < 0) {
    const auto children = canvas->Children();
    homeIndex_ = static_cast<int>(std::ranges::find(children, &Owner()) - children.begin());
  }
  FormBase::Open();
  wasOnTheRoad_ = false;
  ShowOver(true);
  indexTut = 0;
  isTutorial = true;
  if (!lstTutVersus.empty() && lstTutVersus.front().objShow) {
    objCurrent = lstTutVersus.front().objShow;
    objCurrent->SetActive(true);
  }
  objBlack->SetActive(true);
}

void FormTutorialVersus::BackUnder() {
  GameObject* canvas = Owner().Parent();
  if (canvas && homeIndex_ >= 0) Owner().SetSiblingIndex(homeIndex_);
}

void FormTutorialVersus::ShowOver(bool shown) {
  if (!objOver_) return;
  // The overlay becomes a sibling of the form, last under the canvas, so it no longer goes with
  // the form and `Close` has to hide it explicitly.
  if (GameObject* canvas = Owner().Parent(); canvas && shown) {
    objOver_->SetParent(canvas);
    objOver_->SetSiblingIndex(std::numeric_limits<int>::max());
  }
  objOver_->SetActive(shown);
}

void FormTutorialVersus::Update() {
  if (!isTutorial) return;
  MenuManager* menu = MenuManager::Instance();
  const auto open = [](const FormBase* form) { return form && form->isOpened; };
  const bool onTheRoad = menu && (open(menu->formVerus.Get()) || open(menu->formSelectMap.Get()));
  // Only the change from open to closed ends the lesson, so one opened before either screen is up
  // keeps running.
  if (!onTheRoad && wasOnTheRoad_) Close();
  wasOnTheRoad_ = onTheRoad;
}

void FormTutorialVersus::Close() {
  isTutorial = false;
  ShowOver(false);
  FormBase::Close();
}

void FormTutorialVersus::OnNextGuide() {
  // The counter moves first, so the cases name the step being entered: finishing 3 runs case 4,
  // which lets touches through to the difficulty list.
  ++indexTut;
  const auto hints = [this](bool first, bool second) {
    objTxtWhoSelect1->SetActive(first);
    objTxtWhoSelect2->SetActive(second);
  };
  switch (indexTut) {
    case 0:
    case 1:
      objBlack->SetActive(true);
      objTxtWhoSelect1->SetActive(true);
      break;
    case 2:
    case 3:
      objBlack->SetActive(true);
      hints(false, true);
      break;
    case 4:
    case 5:
      // The difficulty list opens over every screen, so the lesson has to lie over it.
      hints(false, false);
      objBlack->SetActive(true);
      imgRaycast->SetRaycastTarget(false);
      sortingOrder = kOverAll;
      BringToFront();
      // Comes after `BringToFront`, so that the overlay ends up last again, above the form.
      ShowOver(true);
      break;
    case 6:
      objBlack->SetActive(true);
      imgRaycast->SetRaycastTarget(true);
      sortingOrder = kUnder;
      BackUnder();
      break;
    case 7:
      objBlack->SetActive(false);
      imgRaycast->color = Color::Bytes(0, 0, 0, kRaycastDim);
      break;
    case kLastStep:
      Close();
      break;
    default:
      imgRaycast->SetRaycastTarget(true);
      objBlack->SetActive(false);
      hints(false, false);
      break;
  }
  // The list holds steps 0 to 7, so at `kLastStep`, 8, there is no hint to swap in.
  if (indexTut >= 0 && indexTut < std::ssize(lstTutVersus) && objCurrent) {
    objCurrent->SetActive(false);
    objCurrent = lstTutVersus[static_cast<std::size_t>(indexTut)].objShow;
    if (objCurrent) objCurrent->SetActive(true);
  }
}

void FormTutorialVersus::CheckTutorial(int id) {
  // A late or repeated call, such as 2 when the lesson already stands at 3, changes nothing.
  if (!isTutorial || id != indexTut) return;
  if (id == kDifficultyStep) {
    if (GameObject* canvas = Owner().Parent()) {
      if (GameObject* blocker = canvas->Find("Blocker")) {
        if (Image* image = blocker->Get<Image>()) image->SetRaycastTarget(false);
      }
    }
  }
  OnNextGuide();
}

void FormTutorialVersus::AdvanceFrom(int step) {
  MenuManager* menu = MenuManager::Instance();
  if (FormTutorialVersus* lesson = menu ? menu->formTutorialVersus.Get() : nullptr) lesson->CheckTutorial(step);
}

}  // namespace brawlora
