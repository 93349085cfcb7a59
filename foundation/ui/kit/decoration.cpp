/*
 * Animates widgets and builds the lights, covers and notices that go with them. Pulse and Bob
 * remember what they last applied and replace just that, so scale or position set by other code
 * survives, whereas PopIn takes over scale and opacity outright. Toast keeps its canvas in a
 * service shared by all callers, which is how a new one finds and removes the last.
 */
#include "foundation/ui/kit/decoration.h"

#include "engine/core/service.h"
#include "engine/time/time.h"
#include "engine/ui/widgets.h"
#include "foundation/ui/kit/frames.h"

namespace brawlora::kit {
namespace {

constexpr int kToastOrder = 1000;
/// Faint enough for text to stay readable where they reach under it.
constexpr float kRaysStrength = 0.65f;

struct LastToast {
  Ref<GameObject> canvas;
};

/// From -1 to 1.
float Wave(float period) { return static_cast<float>(std::sin(Time::RealElapsed() * 2 * kPi / period)); }

// Large lights are drawn at reduced resolution: rays of size 1280 with a limit of 640 get 0.5, and
// anything up to 640 stays at 1.
View Light(const char* icon, float size, Color color, float sharpestSize) {
  const View light = Icon(icon, size).Tint(color).Pin(Anchor::Center);
  light.Object().Get<Image>()->resolution = std::min(1.0f, sharpestSize / size);
  return light;
}

}  // namespace

// The wave is mapped to 0 to 1, so an amount of 0.05 gives factors from 1 to 1.05. The previous
// factor is divided out first, or the scale would grow with every call.
void Pulse::Animate() {
  const float factor = 1 + amount_ * (Wave(period_) + 1) / 2;
  Owner().scale = Owner().scale / std::exchange(applied_, factor) * factor;
}

void Pulse::OnDisable() { Owner().scale /= std::exchange(applied_, 1.0f); }

void Bob::Animate() {
  const Vec2 offset = reach_ * Wave(period_);
  Owner().position += offset - std::exchange(applied_, offset);
}

void Spin::Animate() { Owner().rotation = std::fmod(Owner().rotation + speed_ * Time::kTick, 360.0f); }

// Earlier tweens are ended first, so that switching off and on quickly does not leave two of them
// pulling at the same scale. This ends tweens that other code started on the object too.
void PopIn::OnEnable() {
  Tween::KillAll(Owner());
  Owner().scale = Vec2(0.6f);
  Owner().opacity = 0;
  Tween::Scale(Owner(), 1, 0.3f).Ease(Ease::OutBack).Delay(delay_).RealTime();
  Tween::Fade(Owner(), 1, 0.12f).Delay(delay_).RealTime();
}

View Rays(float size, Color color) {
  return Light("rays", size, color.WithAlpha(color.a * kRaysStrength), 640).With<Spin>(size > 800 ? -3.0f : -14.0f);
}
View Glow(float size, Color color) { return Light("glow", size, color, 256); }
View Spinner(float size) { return Icon("spinner", size).With<Spin>(-320.0f); }

View WaitCover(const Words& message) {
  return ui::Image()
      .Tint(theme::kInk.WithAlpha(0.72f))
      .Fill()
      .BlockTouches()
      .Children({Column(theme::kGap, {Spinner(80), Text(message, theme::kValue.Wrapped())})});
}

View Notice(const Words& message) {
  return Panel({Text(message, theme::kValue.Wrapped())}).Padding({32, 14}).MaxWidth(900);
}

void HideAfter::OnEnable() {
  After(seconds_, [this] {
    Owner().SetActive(false);
    hidden.Emit();
  });
}

void Toast(const Words& message, float seconds) {
  Ref<GameObject>& canvas = Service<LastToast>().canvas;
  if (canvas) canvas->Destroy();
  canvas = Canvas::Create("Toast", kToastOrder).Owner();
  GameObject& notice = Notice(message).Pin(Anchor::Top, {0, theme::kHeaderHeight + theme::kGap}).AttachTo(*canvas);
  notice.Add<ShowHideAnimator>(ShowHideAnimator::Style::Pop).Show();
  // Captures this toast's own canvas, as the shared reference may name a newer toast by the time
  // the fade ends.
  Tween::Fade(*canvas, 0, 0.25f).Delay(seconds).RealTime().OnComplete([own = canvas] { own->Destroy(); });
}

}  // namespace brawlora::kit
