// Sparks, dust and confetti:
//
//   object.Add<ParticleEmitter>(ParticleSettings{
//       .burst = 24, .life = {0.2f, 0.5f}, .speed = {4, 9}, .drag = 3, .size = {0.1f, 0.2f}, .stretch = 0.05f,
//       .colors = {Color::Hex(0xFFC531)}});
//
// A particle is only a moment of birth and a seed; where it is and how it looks are worked out when it is drawn, so an
// emitter that is not drawn costs next to nothing. Lengths are in the units of the emitter's object.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/draw/drawable.h"
#include "engine/draw/painter.h"

namespace engine {

/// One value, or two between which each particle draws its own.
struct Spread {
  constexpr Spread(float value = 0) : low(value), high(value) {}
  constexpr Spread(float from, float to) : low(from), high(to) {}
  float low;
  float high;
};

/// `Ring` is the rim of `Disc`, which is the ellipse that fits in `Box`.
enum class EmitterShape { Disc, Ring, Box };

struct ParticleSettings {
  /// How many leave at once at the start, and how many a second from then on.
  int burst = 0;
  float rate = 0;
  /// How long `rate` goes on; 0 is until it is stopped. With `loop` all begins again after that, burst included.
  float duration = 0;
  bool loop = false;
  bool playOnEnable = true;
  /// Runs on while the game's time is slowed or stopped, as effects on screens should.
  bool realTime = false;
  Spread life = 1;

  EmitterShape shape = EmitterShape::Disc;
  /// Half the shape's width and height.
  Vec2 extent{};
  /// In degrees. With `radial` each flies straight away from the centre instead, or towards it at a negative speed.
  Spread direction{0, 360};
  bool radial = false;
  Spread speed = 0;
  /// Along the world's axes, however the emitter is turned.
  Vec2 gravity{};
  /// The rate at which speed is lost, per second.
  float drag = 0;
  /// Particles in world space stay behind when the emitter moves.
  bool worldSpace = true;

  Spread size = 0.2f;
  /// What the size has been multiplied by at the end of life.
  float endScale = 1;
  /// In degrees, and degrees a second.
  Spread rotation = 0;
  Spread spin = 0;
  /// Above 0, a particle points along its way and is longer by the distance that it covers in this many seconds.
  float stretch = 0;

  /// Each particle takes one of these; none means white.
  std::vector<Color> colors{};
  /// When set, the colour that it has turned to at the end of life.
  std::optional<Color> endColor{};
  /// The shares of life over which it appears and disappears.
  float fadeIn = 0;
  float fadeOut = 0.5f;
  /// Empty: a soft dot.
  Picture picture{};
  Blend blend = Blend::Additive;
  /// The share of its speed with which it leaves the collision plane.
  float bounce = 0.4f;
};

class ParticleEmitter : public Drawable {
 public:
  explicit ParticleEmitter(ParticleSettings initial = {}) : settings(std::move(initial)) {}

  /// Changes show at once, in the particles that are already flying too.
  ParticleSettings settings;
  /// When set, particles bounce on the level of this object.
  Ref<GameObject> collisionPlane;

  /// Starts from the beginning. What is already flying flies on.
  void Play();
  /// Emits no more.
  void Stop() { emitting_ = false; }
  void Clear() { particles_.clear(); }
  /// Sends out that many now, playing or not.
  void Emit(int count);
  /// It is emitting, or some particle may still be seen.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  int ParticleCount() const { return int(particles_.size()); }

  void Draw(Painter& painter) const override;

 private:
  struct Particle {
    double birth;
    std::uint64_t seed;
    /// Where the emitter was.
    Affine frame;
  };

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Advance(float delta);
  void Spawn(double birth, const Affine& frame);
  void DrawParticle(Painter& painter, const Particle& particle, const Affine& frame) const;

  /// Oldest first.
  std::deque<Particle> particles_;
  double clock_ = 0;
  float played_ = 0;
  /// The fraction of a particle that the rate has earned.
  float owed_ = 0;
  bool emitting_ = false;
  /// The burst waits for the end of the tick, so that whoever spawns an effect can still place it.
  bool burstDue_ = false;
};

}  // namespace engine
