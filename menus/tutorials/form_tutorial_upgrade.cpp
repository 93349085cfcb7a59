/*
 * Guides the player through the hero screen with spoken steps and pointed hints. Open reloads the
 * steps and shows the first; OnNextGuide moves to the next, asks FormHero to reveal the landmark
 * and remembers it in target_. LateUpdate keeps the pointer on that landmark and hides the lesson
 * while the hero screen is closed. Passing the last step closes the form.
 */
#include "menus/tutorials/form_tutorial_upgrade.h"

#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "foundation/core/utils.h"
#include "menus/menu_manager.h"
#include "modes/heroes/form_hero.h"

namespace brawlora {
namespace {

constexpr char kResource[] = "Tutorial/TutorialUpgradeHero.xml";
/// The mentor speaks over a dark screen; a hint leaves the hero screen readable.
constexpr int kMentorDim = 216, kHintDim = 150;
constexpr float kFramePopFrom = 0.8f, kFramePop = 0.25f;
constexpr int kLastStep = FormTutorialUpgrade::kSteps - 1;

/// The first two attributes of the step's first child, by place: x, then y.
Vec2 FramePosition(const XmlElement& step) {
  // A step without children has its frame in the middle, at zero.
  if (step.children.empty()) return {};
  const auto& attributes = step.children.front().attributes;
  auto attribute = attributes.begin();
  Vec2 position{};
  // Attribute names are ignored and the order decides: values 120 and -40 give x 120 and y -40. A
  // lone attribute leaves y at 0.
  for (int axis = 0; axis < 2 && attribute != attributes.end(); ++axis, ++attribute) {
    position[axis] = Utils::GetFloat(attribute->second);
  }
  return position;
}

}  // namespace

void FormTutorialUpgrade::_Init() {
  if (!textGuideXML) textGuideXML.emplace(kResource);
  // Emptied because the form can open more than once; OnNextGuide closes the lesson unless the
  // list holds exactly kSteps entries.
  lstTutUpgrade.clear();
  for (int number = 1; number <= kSteps; ++number) {
    const XmlElement* node = textGuideXML->getDataByValue("id", std::to_string(number));
    lstTutUpgrade.push_back({.id = number - 1,
                             .strInfor = node ? StepText(*node) : std::string(),
                             .idObject = node ? Utils::GetInt(node->Attribute("idobject")) : -1,
                             .vtPos = node ? FramePosition(*node) : Vec2{}});
  }
}

void FormTutorialUpgrade::Open() {
  _Init();
  FormBase::Open();
  objUlvar->SetActive(true);
  txtUlvar->SetText(lstTutUpgrade[0].strInfor);
  indexTut = 0;
  isTutorial = true;
  imgBlack->color = Color::Bytes(0, 0, 0, kMentorDim);
  Present(lstTutUpgrade[0]);
}

void FormTutorialUpgrade::Close() {
  // Once this is false, taps are ignored and LateUpdate no longer ties objLesson to the hero
  // screen.
  isTutorial = false;
  FormBase::Close();
}

// Pass false when indexTut has been moved already, as IEOnNext does.
void FormTutorialUpgrade::OnNextGuide(bool isIncIndex) {
  if (isIncIndex) ++indexTut;
  // Both references are cleared along with hiding the pointer. If they stayed, FollowTarget would
  // switch the old pointer on again at the next LateUpdate.
  if (objTutCurrent) {
    objTutCurrent->SetActive(false);
    objTutCurrent = {};
    target_ = {};
  }
  if (indexTut > kLastStep || indexTut < 0 || lstTutUpgrade.size() != kSteps) {
    Close();
    return;
  }
  const TutorialUpgrade& step = lstTutUpgrade[static_cast<std::size_t>(indexTut)];
  if (step.idObject >= 0 && step.idObject < kTargets) {
    objTutCurrent = lstObjTut[static_cast<std::size_t>(step.idObject)];
    FormHero* hero = MenuManager::Instance() ? MenuManager::Instance()->formHero.Get() : nullptr;
    GameObject* landmark = hero ? hero->Reveal(static_cast<FormHero::Landmark>(step.idObject)) : nullptr;
    target_ = landmark ? Ref<GameObject>(*landmark) : Ref<GameObject>();
    if (objTutCurrent) objTutCurrent->SetActive(true);
    // Comes after SetActive so that the pointer is placed at once, and hidden again if its
    // landmark isn't in the scene.
    FollowTarget();
  }
  Present(step);
}

// From step 1, indexTut is 2 at once, but the old pointer and text stay until the wait is over and
// OnNextGuide(false) shows step 2.
void FormTutorialUpgrade::OnNextGuideDelay(float time) {
  ++indexTut;
  Run(IEOnNext(time));
}

Routine FormTutorialUpgrade::IEOnNext(float time) {
  co_await Seconds(time);
  OnNextGuide(false);
}

void FormTutorialUpgrade::Present(const TutorialUpgrade& step) {
  const bool mentor = step.idObject == -1;
  objUlvar->SetActive(mentor);
  rectFrameText->SetActive(!mentor);
  imgBlack->color = Color::Bytes(0, 0, 0, mentor ? kMentorDim : kHintDim);
  if (mentor) {
    txtUlvar->SetText(step.strInfor);
    return;
  }
  txtFrameText->SetText(step.strInfor);
  // Each hint brings its own place for the frame, so that it needn't cover what it points at.
  rectFrameText->position = step.vtPos;
  rectFrameText->scale = Vec2(kFramePopFrom);
  Tween::Scale(*rectFrameText, 1, kFramePop).Ease(Ease::OutBack).RealTime();
}

void FormTutorialUpgrade::LateUpdate() {
  // A player who leaves the hero screen mid-lesson finds it again there, not over the menu.
  const MenuManager* menu = MenuManager::Instance();
  const FormHero* hero = menu ? menu->formHero.Get() : nullptr;
  // Hides the lesson's contents rather than closing the form, so indexTut is kept and the same
  // step returns with the hero screen.
  if (objLesson) objLesson->SetActive(!isTutorial || (hero && hero->isOpened));
  FollowTarget();
}

void FormTutorialUpgrade::FollowTarget() {
  if (!objTutCurrent || !target_) return;
  // The landmark slides with the hero list; the pointer is drawn over the dim, so it is moved, not attached.
  const Vec2 centre = Widget::Of(*target_).WorldCenter() - Widget::Of(Owner()).WorldCenter();
  // The position is relative to this form's centre: a landmark at (300, 120) with the form at (50,
  // 20) puts the pointer at (250, 100).
  objTutCurrent->position = centre;
  // The pointer disappears while its landmark is hidden and returns with it.
  objTutCurrent->SetActive(target_->IsActiveInScene());
}

void FormTutorialUpgrade::_OnClickNext() {
  if (!isTutorial || indexTut < 0 || indexTut > kLastStep) return;
  // On a pointed step a tap does nothing, since the hero screen moves those on.
  if (lstTutUpgrade[static_cast<std::size_t>(indexTut)].idObject == -1) OnNextGuide(true);
}

}  // namespace brawlora
