// Brings its object in and takes it out again. It runs on real time, so it works while the game is paused.
#pragma once

#include "engine/scene/component.h"
#include "engine/time/tween.h"

namespace engine {

class ShowHideAnimator : public Component {
 public:
  enum class Style { Pop, Fade, FromLeft, FromRight, FromTop, FromBottom };

  explicit ShowHideAnimator(Style style = Style::Pop) : style_(style) {}

  /// Activates the object and plays the entrance.
  void Show();
  /// Plays the exit, then deactivates the object.
  void Hide();
  bool IsPlaying() const { return tween_.IsPlaying(); }

 private:
  /// 0 is hidden and 1 at rest.
  void Pose(float presence);

  Style style_;
  float presence_ = 1;
  /// What the pose has added to the object's own position and scale.
  Vec2 shift_{};
  float zoom_ = 1;
  Tween tween_;
};

}  // namespace engine
