// Motion that makes a screen feel alive, and the kit's passing notices. All of it runs on real time.
#pragma once

#include "engine/scene/component.h"
#include "foundation/ui/kit/words.h"

namespace brawlora::kit {

/// Breathes in size: `view.With<kit::Pulse>()`.
class Pulse : public Component {
 public:
  explicit Pulse(float amount = 0.05f, float period = 1.1f) : amount_(amount), period_(period) {}

 private:
  void Animate() override;
  void OnDisable() override;
  float amount_, period_;
  float applied_ = 1;
};

/// Floats to and fro about its place.
class Bob : public Component {
 public:
  explicit Bob(Vec2 reach = {0, 6}, float period = 2) : reach_(reach), period_(period) {}

 private:
  void Animate() override;
  Vec2 reach_;
  float period_;
  Vec2 applied_{};
};

class Spin : public Component {
 public:
  explicit Spin(float degreesPerSecond) : speed_(degreesPerSecond) {}

 private:
  void Animate() override;
  float speed_;
};

/// Pops in, after a delay, whenever it becomes active: give the cards of a row growing delays.
class PopIn : public Component {
 public:
  explicit PopIn(float delay = 0) : delay_(delay) {}

 private:
  void OnEnable() override;
  float delay_;
};

/// Hides its object again a while after it is shown, and then says so.
class HideAfter : public Component {
 public:
  explicit HideAfter(float seconds) : seconds_(seconds) {}
  Signal<> hidden;

 private:
  void OnEnable() override;
  float seconds_;
};

/// Slowly turning light, and a soft halo. Both are pinned to their parent's centre and take no room: list them before
/// what they shine behind.
View Rays(float size, Color color = theme::kGold);
View Glow(float size, Color color = theme::kGold);

View Spinner(float size = 64);
/// Dims its parent, stops touches and shows a spinner. Binds as `Label`.
View WaitCover(const Words& message = {});

/// A line that shows over everything for a moment. It replaces the one before it.
void Toast(const Words& message, float seconds = 2);
/// The toast's look, for a notice that a screen shows and hides itself. Binds as `Label`.
View Notice(const Words& message);

}  // namespace brawlora::kit
