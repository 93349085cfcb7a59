/*
 * Runs a screen from the first build of its widgets to the end of its closing. CreateForm starts
 * from the hidden object that DraftFor makes, whose Watcher builds the screen on activation and
 * resets a broken-off close on deactivation. Close leads to FinishClose, at once or after timed
 * routines, and Open first calls those off, so `closing_` and the two handles must stay in step. A
 * screen's Build hands its widgets to a mount operation, which may bind the frame and the animator
 * that Open and Close then use.
 */
#include "foundation/ui/form_base.h"

#include "engine/core/type_name.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "foundation/audio/sound_control_in_game.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/core/utils.h"
#include "foundation/player/variable_system.h"
#include "foundation/ui/kit/frames.h"

namespace brawlora {
namespace {

/// The dim frame's alpha, of 255.
constexpr int kFrameAlpha = 180;
constexpr int kFrameFadeStep = 10;
constexpr float kCloseDelay = 0.5f;

Color FrameColor(int alpha) { return Color::Bytes(0, 0, 0, alpha); }

}  // namespace

/// Hears the hooks for the screen, so that a screen class may override its own without having to pass them on.
class FormBase::Watcher : public Component {
  // The draft starts hidden so that CreateForm can add the form before this runs; the pointer is
  // used unchecked.
  void Awake() override { Owner().Get<FormBase>()->EnsureBuilt(); }

  // FinishClose clears `closing_` before it deactivates, so the flag is still set here only if
  // something else switched the object off midway.
  void OnDisable() override {
    FormBase& form = *Owner().Get<FormBase>();
    // Deactivating has ended the routines of a close that was under way.
    if (std::exchange(form.closing_, false)) form.isOpened = false;
    form.SetDismissed(false);
  }
};

GameObject& FormBase::DraftFor(const std::type_info& formClass) {
  const std::string name = TypeName(formClass);
  return View(name).Fill().Hidden().With<Screen>(name).With<CanvasGroup>().With<Watcher>().Object();
}

// The flag is set before Build runs, so a Build that leads back here does not start a second one.
void FormBase::EnsureBuilt() {
  if (!std::exchange(built_, true)) Build();
}

void FormBase::BringToFront() { Owner().SetSiblingIndex(std::numeric_limits<int>::max()); }

void FormBase::Open() {
  EnsureBuilt();
  CancelClose();
  SetActive(true);
  if (imgFrameBlack) imgFrameBlack->color = FrameColor(kFrameAlpha);
  isOpened = true;
  if (uiController) uiController->Show();
}

void FormBase::Close() {
  if (uiController) uiController->Hide();
  if (!Owner().IsActiveInScene()) return;
  if (!imgFrameBlack || !isDelayClose) return FinishClose();
  // A second call during the fade must not start another pair of routines.
  if (std::exchange(closing_, true)) return;
  SetDismissed(true);
  frameFade_ = Run(IEDelayHide());
  delayedClose_ = Run(IEDelayClose(kCloseDelay));
}

Routine FormBase::IEDelayHide() {
  co_await Seconds(0.05f);
  // Runs from 170 down to 0 in 18 steps. The step has to divide kFrameAlpha: with 50 the last
  // value would be 30, and the frame would stay visible.
  for (int alpha = kFrameAlpha - kFrameFadeStep; alpha >= 0; alpha -= kFrameFadeStep) {
    imgFrameBlack->color = FrameColor(alpha);
    co_await Seconds(0.01f);
  }
}

Routine FormBase::IEDelayClose(float delay) {
  co_await Seconds(0.1f);
  co_await Seconds(delay);
  FinishClose();
}

void FormBase::FinishClose() {
  closing_ = false;
  isOpened = false;
  // A screen that stays in sight takes touches again; one whose content has been animated away must not.
  SetDismissed(uiController != nullptr);
  if (isHideObject) SetActive(false);
}

void FormBase::CancelClose() {
  frameFade_.Stop();
  delayedClose_.Stop();
  closing_ = false;
  SetDismissed(false);
}

void FormBase::SetDismissed(bool dismissed) {
  auto* screen = Owner().Get<Screen>();
  if (!screen || std::exchange(screen->closed, dismissed) == dismissed) return;
  auto& group = *Owner().Get<CanvasGroup>();
  group.interactable = group.blocksRaycasts = !dismissed;
}

void FormBase::MountPopup(View popup, std::optional<Handler> onOutside) {
  const View frame = ui::Image().Tint(FrameColor(kFrameAlpha)).Fill().BlockTouches().Bind(imgFrameBlack);
  if (onOutside) {
    frame.OnClick(std::move(*onOutside));
    frame.Object().Get<Button>()->squash = 1;
  }
  Mount(frame);
  Mount(popup.With<ShowHideAnimator>(ShowHideAnimator::Style::Pop).Bind(uiController));
}

// Binds no dim frame, so Close finishes at once even with `isDelayClose` set, unless the screen
// sets `imgFrameBlack` itself.
void FormBase::MountPage(View page) {
  Mount(page.Fill().BlockTouches().With<ShowHideAnimator>(ShowHideAnimator::Style::Fade).Bind(uiController));
  GameObject* backdrop = page.Object().Find(kit::kBackdropName);
  if (auto* screen = Owner().Get<Screen>(); screen && backdrop && backdrop->Parent() == &page.Object()) {
    screen->backdrop = backdrop;
  }
}

void FormBase::Mount(View view) { view.AttachTo(Owner()); }

void FormBase::PlaySoundClick() {
  // Only the menu scene has the first of these.
  if (SoundController* menu = SoundController::Instance()) {
    menu->PlaySoundClick();
  } else if (SoundControlInGame* battle = SoundControlInGame::Instance()) {
    battle->PlaySoundUI(UiSound::kClick);
  }
}

void FormBase::GetCoin(Label* text) { text->SetText(Utils::formatStringWithDot(VariableSystem::Coins.Get())); }

void FormBase::LoadAsync(std::string sceneName, float delay) { Run(IELoadAsync(std::move(sceneName), delay)); }

// The name is taken by value, as the routine outlives the call that started it.
Routine FormBase::IELoadAsync(std::string sceneName, float delay) {
  co_await Seconds(delay);
  Scene::LoadAsync(sceneName);
  while (Scene::IsLoading()) co_await NextTick();
}

}  // namespace brawlora
