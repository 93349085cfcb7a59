/*
 * Steps a new player through the controls inside a running fight. Open loads the steps and shows
 * the first; OnNextGuide then moves indexTut on, swaps the pointer, sets which controls take
 * touches and hands the step to Present. Steps with idObject -1 are spoken by the mentor and go on
 * with a tap through _OnClickNext, while the others wait for a call to OnNextGuide from elsewhere.
 * Going past the last step ends the lesson and closes the form.
 */
#include "menus/tutorials/form_tutorial_in_game.h"

#include "battle/controls/button_skill_canvas.h"
#include "battle/match/game_manager.h"
#include "battle/match/tutorial_steps.h"
#include "engine/time/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/label.h"
#include "foundation/core/utils.h"

namespace brawlora {
namespace {

constexpr char kResource[] = "Tutorial/TutorialInGame.xml";
constexpr int kMentorDim = 216, kHintDim = 16;
constexpr float kFramePopFrom = 0.8f, kFramePop = 0.25f;
constexpr int kSteps = FormTutorialInGame::kSteps;
constexpr int kLastStep = kSteps - 1;

/// Which fight controls take touches from a step on, in the order of `ButtonSkillCanvas::SetRaycastBtn`: joystick,
/// melee, skill 1, power 1, power 2, teleport, block, charge Ki, special. Absent: as they were.
struct Controls {
  bool joystick = false, melee = false, skill1 = false, power1 = false, power2 = false, teleport = false, block = false,
       charge = false, special = false;
};
// Indexed by indexTut, with one entry more than there are steps. Entry 11 lies past the last step,
// 10, and is applied as the lesson ends; it gives back every control but the special. A present
// entry sets all nine flags, so the controls it leaves out stop taking touches.
const std::array<std::optional<Controls>, kSteps + 1> kControlsByStep{{
    std::nullopt,
    Controls{.joystick = true},
    Controls{.melee = true},
    Controls{.melee = true},
    Controls{.skill1 = true},
    Controls{.charge = true},
    Controls{.power1 = true},
    Controls{.block = true},
    Controls{.teleport = true},
    Controls{.power2 = true},
    std::nullopt,
    Controls{.joystick = true,
             .melee = true,
             .skill1 = true,
             .power1 = true,
             .power2 = true,
             .teleport = true,
             .block = true,
             .charge = true},
}};
/// Where the hero is put as these steps begin, so that what it is asked to do can reach.
constexpr Vec2 kMeleeSpot{-2, -4.4f}, kBlastSpot{7, -4.4f};

}  // namespace

void FormTutorialInGame::_InitData() {
  if (!textGuideXML) textGuideXML.emplace(kResource);
  for (int number = 1; number <= kSteps; ++number) {
    Tutorial& step = arrTutorials[static_cast<std::size_t>(number - 1)];
    // The resource counts from 1 and the array from 0: number 5 fills slot 4, with id 4.
    step.id = number - 1;
    const XmlElement* node = textGuideXML->getDataByValue("id", std::to_string(number));
    // A step that the resource lacks becomes a mentor step with empty words, which a tap can still
    // pass.
    step.idObject = node ? Utils::GetInt(node->Attribute("idobject")) : -1;
    step.strInfor = node ? StepText(*node) : std::string();
  }
}

void FormTutorialInGame::Open() {
  // Must be set before PlaceTargets, which dereferences it to find the controls.
  if (!gameManager) gameManager = GameManager::Instance();
  if (!canvasGroup) canvasGroup = Owner().Get<CanvasGroup>();
  _InitData();
  indexTut = 0;
  FormBase::Open();
  PlaceTargets();
  txtTutUlvar->SetText(arrTutorials[0].strInfor);
  isTutorial = true;
  imgPanel->color = Color::Bytes(0, 0, 0, kMentorDim);
  Present(arrTutorials[0]);
}

void FormTutorialInGame::OnNextGuide() {
  ++indexTut;
  // The old pointer goes first, so a mentor step, which has no target, is left with none showing.
  if (objTutCurrent) objTutCurrent->SetActive(false);
  if (indexTut >= 1 && indexTut < kSteps) {
    const int target = arrTutorials[static_cast<std::size_t>(indexTut)].idObject;
    if (target >= 0 && target < kTargets) {
      objTutCurrent = arrObjTut[static_cast<std::size_t>(target)];
      if (objTutCurrent) objTutCurrent->SetActive(true);
    }
  }
  // The count belongs to one step, so the second melee step starts from zero again.
  countMeleeAtk = 0;

  GameManager& game = *gameManager;
  // Runs before the check for the end, because the entry for index 11 has to be applied on the way
  // out.
  if (indexTut >= 0 && indexTut < static_cast<int>(kControlsByStep.size())) {
    if (const auto& on = kControlsByStep[static_cast<std::size_t>(indexTut)]) {
      game.btnSkillCanvas->SetRaycastBtn(on->joystick, on->melee, on->skill1, on->power1, on->power2, on->teleport,
                                         on->block, on->charge, on->special);
    }
  }
  if (indexTut == TutorialStep::kMelee) game.objTarget1->position = kMeleeSpot;
  if (indexTut == TutorialStep::kBlast) game.objTarget1->position = kBlastSpot;
  if (indexTut > kLastStep) {
    game.OnStartEndTutorial();
    isTutorial = false;
    Close();
    return;
  }
  Present(arrTutorials[static_cast<std::size_t>(indexTut)]);
}

void FormTutorialInGame::Present(const Tutorial& step) {
  const bool mentor = step.idObject == -1;
  objUlvar->SetActive(mentor);
  recFrameText->SetActive(!mentor);
  // During a hint the form must not catch touches, or the player couldn't reach the control it
  // asks for.
  canvasGroup->blocksRaycasts = mentor;
  imgPanel->color = Color::Bytes(0, 0, 0, mentor ? kMentorDim : kHintDim);
  if (mentor) {
    txtTutUlvar->SetText(step.strInfor);
    return;
  }
  txtInfor->SetText(step.strInfor);
  recFrameText->scale = Vec2(kFramePopFrom);
  Tween::Scale(*recFrameText, 1, kFramePop).Ease(Ease::OutBack).RealTime();
}

void FormTutorialInGame::_OnClickNext() {
  if (!isTutorial || indexTut < 0 || indexTut >= kSteps) return;
  // Taps can't skip a hint: those steps advance when the asked action is done.
  if (arrTutorials[static_cast<std::size_t>(indexTut)].idObject == -1) OnNextGuide();
}

}  // namespace brawlora
