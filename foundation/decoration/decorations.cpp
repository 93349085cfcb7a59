/*
 * Keeps scenery moving: one component turns its object a little each frame, one starts an endless
 * tween, and one works out a picture's offset from the clock.
 */
#include "foundation/decoration/decorations.h"

#include "engine/draw/sprite.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"

namespace brawlora {
namespace {

constexpr float kSpinDegreesPerSecond = 100;
constexpr float kRockDegrees = 20;
constexpr float kRockSeconds = 0.3f;

}  // namespace

// The wrap keeps the angle small. From 359 degrees, a frame of 0.02 seconds adds 2 and ends at 1.
void Rotate::Update() { Owner().tilt.y = std::fmod(Owner().tilt.y + kSpinDegreesPerSecond * Time::Delta(), 360.0f); }

// Swings between the starting tilt and 20 degrees beyond it, not to either side of it.
void RotationCustom::Start() {
  Tween::Tilt(Owner(), Owner().tilt + Vec2(kRockDegrees, 0), kRockSeconds)
      .Ease(Ease::Linear)
      .Loops(Tween::kForever, Loop::Yoyo);
}

void ScrollBackground::Start() { surface_ = (quadObject ? *quadObject : Owner()).Get<ScrollingSurface>(); }

void ScrollBackground::Update() {
  // The picture repeats, so whole widths are dropped before they can cost precision.
  if (surface_) surface_->offset = {static_cast<float>(std::fmod(Time::Elapsed() * scrollSpeed, 1.0)), 0};
}

}  // namespace brawlora
