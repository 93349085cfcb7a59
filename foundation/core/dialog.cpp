/*
 * Animates a dialog and its images with tweens, and ties the end of a move to a handler stored by
 * name. The `RunAni` family builds a callback with `Runner`, which calls `Run` on arrival, and
 * `Run` looks the name up in `listHandler`. The image effects at the end are independent of the
 * dialog and take their callbacks directly.
 */
#include "foundation/core/dialog.h"

#include "engine/time/tween.h"
#include "foundation/core/action.h"

namespace brawlora::Core::Dialog {
namespace {

Tween FadeTween(Drawable& image, float alpha, float seconds) {
  // The colour is taken at the call and only its alpha changes.
  return Tween::Tint(image, image.color.WithAlpha(alpha), seconds);
}

}  // namespace

void DialogHandler::Awake() {
  // A target assigned beforehand is kept; otherwise the dialog animates its own object. The other
  // methods dereference it unchecked, so `Awake` has to come first.
  if (!rectTransform) rectTransform = Owner();
}

void DialogHandler::RunScaleY(float end, float seconds, Callback done) const {
  // `Tween::Scale` drives both axes, so the present x is passed as its own target to hold the
  // width still.
  Tween::Scale(*rectTransform, {rectTransform->scale.x, end}, seconds).OnComplete(std::move(done));
}

void DialogHandler::RunAnimation(float x, float y, float seconds, Callback done) const {
  Util::Action::MoveTo(*rectTransform, x, y, seconds, std::move(done));
}

void DialogHandler::RunAnimationX(float end, float seconds, Callback done) const {
  RunAnimationXObject(*rectTransform, end, seconds, std::move(done));
}

void DialogHandler::RunAnimationY(float end, float seconds, Callback done) const {
  RunAnimationYObject(*rectTransform, end, seconds, std::move(done));
}

void DialogHandler::RunScaleXObject(GameObject& object, float end, float seconds, Callback done) {
  Tween::Scale(object, {end, object.scale.y}, seconds).OnComplete(std::move(done));
}

void DialogHandler::RunAnimationXObject(GameObject& object, float end, float seconds, Callback done) {
  Util::Action::MoveToX(object, end, seconds, std::move(done));
}

void DialogHandler::RunAnimationYObject(GameObject& object, float end, float seconds, Callback done) {
  Util::Action::MoveToY(object, end, seconds, std::move(done));
}

void DialogHandler::Run(const std::string& name) const {
  const auto found = listHandler.find(name);
  // A name without a handler is ignored.
  if (found == listHandler.end()) return;
  const Callback action = found->second;  // A copy, since it may remove itself.
  action();
}

Callback DialogHandler::Runner(std::string name) const {
  // The dialog may be gone by the time a tween ends, so the callback holds a `Ref` and tests it.
  // The name is looked up on arrival, so a handler registered or replaced during the move counts.
  return [self = Ref(*this), name = std::move(name)] {
    if (self) self->Run(name);
  };
}

void DialogHandler::RunAni(float x, float y, float seconds, std::string name) const {
  RunAnimation(x, y, seconds, Runner(std::move(name)));
}

void DialogHandler::RunAniX(float end, float seconds, std::string name) const {
  RunAnimationX(end, seconds, Runner(std::move(name)));
}

void DialogHandler::RunAniY(float end, float seconds, std::string name) const {
  // An empty name gives the tween an empty callback, so no lookup takes place on arrival.
  RunAnimationY(end, seconds, name.empty() ? Callback() : Runner(std::move(name)));
}

namespace EffectUI::EffImageManager {

void Scale(Drawable& image, float scale, float seconds, Callback done) {
  Tween::Scale(image.Owner(), scale, seconds).OnComplete(std::move(done));
}

void Fade(Drawable& image, float alpha, float seconds, Callback done) {
  FadeTween(image, alpha, seconds).OnComplete(std::move(done));
}

void ScaleAndFade(Drawable& image, float scale, float scaleSeconds, float alpha, float fadeSeconds, Callback done) {
  // `done` belongs to the scaling alone. With 0.2 s of scaling and 0.5 s of fading it is called at
  // 0.2 s, while the fade is still running.
  Scale(image, scale, scaleSeconds, std::move(done));
  Fade(image, alpha, fadeSeconds);
}

void ScaleAndFadeAndLoop(Drawable& image, float scale, float scaleSeconds, float alpha, float fadeSeconds, int loops,
                         Callback done) {
  // The two tweens loop separately, and `done` follows the scaling. They stay in step only if both
  // durations are equal.
  Tween::Scale(image.Owner(), scale, scaleSeconds).Ease(Ease::Linear).Loops(loops).OnComplete(std::move(done));
  FadeTween(image, alpha, fadeSeconds).Ease(Ease::Linear).Loops(loops);
}

}  // namespace EffectUI::EffImageManager

}  // namespace brawlora::Core::Dialog
