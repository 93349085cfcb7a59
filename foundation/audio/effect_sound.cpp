/*
 * Chooses its behaviour by the object's name: one name plays a single sound on enabling, the other
 * starts a routine that `OnDisable` stops. Both go through `Play`, which reads the sound setting
 * each time, so a change applies from the next sound.
 */
#include "foundation/audio/effect_sound.h"

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "foundation/player/variable_system.h"

namespace brawlora {
namespace {

constexpr float kFirstLaunch = 1;
constexpr float kLaunchInterval = 0.3f;
constexpr float kShortestFlight = 0.3f;
constexpr float kLongestFlight = 0.7f;

}  // namespace

void effectsound::Awake() {
  source_ = Owner().Get<AudioSource>();
  if (source_) return;
  source_ = Owner().Add<AudioSource>(Owner().name == kFountain ? "effects/firework_rocket" : "effects/firework_burst");
}

void effectsound::OnEnable() {
  if (Owner().name == kFountain) Play();
  if (Owner().name == kDisplay) bursts_ = Run(KeepBursting());
}

Routine effectsound::KeepBursting() {
  co_await Seconds(kFirstLaunch);
  while (true) {
    // The delayed sound is not awaited. Delays of up to 0.7 s against launches every 0.3 s let
    // several bursts be pending at once, at uneven intervals.
    After(VisualRandom().Range(kShortestFlight, kLongestFlight), [this] { Play(); });
    co_await Seconds(kLaunchInterval);
  }
}

void effectsound::Play() const {
  if (VariableSystem::IsSound) source_->Play();
}

}  // namespace brawlora
