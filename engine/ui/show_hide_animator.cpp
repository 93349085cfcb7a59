/*
 * Drives an object between hidden and resting with one number, its presence, which a tween raises
 * in `Show` and lowers in `Hide`. `Pose` swaps its previous shift and zoom for the new ones, so
 * movement from elsewhere is kept.
 */
#include "engine/ui/show_hide_animator.h"

#include "engine/scene/game_object.h"

namespace engine {
namespace {

constexpr float kSlide = 140;

struct Motion {
  /// Where it is, and how large, when hidden.
  Vec2 shift;
  // Must not be 0, as `Pose` divides by the last zoom.
  float zoom;
  float showSeconds;
  Ease showEase;
};

/// By `Style`.
constexpr Motion kMotions[] = {
    {{0, 0}, 0.75f, 0.28f, Ease::OutBack},    {{0, 0}, 1, 0.16f, Ease::OutQuad},
    {{-kSlide, 0}, 1, 0.28f, Ease::OutCubic}, {{kSlide, 0}, 1, 0.28f, Ease::OutCubic},
    {{0, kSlide}, 1, 0.28f, Ease::OutCubic},  {{0, -kSlide}, 1, 0.28f, Ease::OutCubic},
};
constexpr float kHideSeconds = 0.16f;

}  // namespace

void ShowHideAnimator::Show() {
  const Motion& motion = kMotions[static_cast<int>(style_)];
  tween_.Kill();
  // Hidden before it is activated, so it does not flash up at rest.
  Pose(0);
  SetActive(true);
  tween_ = Tween::Value(Owner(), 0, 1, motion.showSeconds, [this](float presence) { Pose(presence); });
  tween_.Ease(motion.showEase).RealTime();
}

void ShowHideAnimator::Hide() {
  tween_.Kill();
  // Starts from the present presence, so hiding halfway through an entrance does not jump.
  tween_ = Tween::Value(Owner(), presence_, 0, kHideSeconds, [this](float presence) { Pose(presence); });
  tween_.Ease(Ease::InQuad).RealTime().OnComplete([this] {
    SetActive(false);
    // Gives the inactive object its own position, scale and full opacity back.
    Pose(1);
  });
}

void ShowHideAnimator::Pose(float presence) {
  const Motion& motion = kMotions[static_cast<int>(style_)];
  const Vec2 shift = motion.shift * (1 - presence);
  const float zoom = Mix(motion.zoom, 1.0f, presence);
  GameObject& object = Owner();
  object.position += shift - std::exchange(shift_, shift);
  object.scale = object.scale / std::exchange(zoom_, zoom) * zoom;
  // An ease may overshoot 1, which position and zoom follow but opacity must not.
  object.opacity = Clamp01(presence);
  presence_ = presence;
}

}  // namespace engine
