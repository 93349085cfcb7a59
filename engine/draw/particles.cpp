/*
 * Emits particles and works out their motion and look afresh each time they are drawn. LateUpdate
 * sends out a due burst, moves `clock_` on, lets Advance spawn what the rate has earned and drops
 * the outlived from the front of the queue. Spawn stores a time of `clock_`, a seed and the
 * owner's frame; DrawParticle replays the seed and solves the flight for the age since then.
 * Births must enter the queue in order of time, because only its front is checked.
 */
#include "engine/draw/particles.h"

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr std::size_t kMostParticles = 1000;
constexpr int kMostBounces = 4;

float Pick(Spread spread, RandomGenerator& random) { return Mix(spread.low, spread.high, random.Value()); }

Vec2 PlaceIn(EmitterShape shape, RandomGenerator& random) {
  if (shape == EmitterShape::Box) return {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
  const Vec2 onRim = Direction(random.Range(0.0f, 360.0f));
  // The root spreads points evenly over the area: a draw of 0.25 lands at half the radius, inside
  // which lies a quarter of the disc.
  return shape == EmitterShape::Ring ? onRim : onRim * std::sqrt(random.Value());
}

struct Motion {
  Vec2 position;
  Vec2 velocity;

  Motion After(float seconds, Vec2 gravity, float drag) const {
    constexpr float kLeastDrag = 0.01f;
    // So small a drag is ignored, since the formulas below divide by it.
    if (drag < kLeastDrag) {
      return {position + (velocity + gravity * (seconds / 2)) * seconds, velocity + gravity * seconds};
    }
    // Velocity tends towards this: gravity -10 with drag 2 settles at -5, and `left` is the share
    // of the gap that remains.
    const Vec2 terminal = gravity / drag;
    const float left = std::exp(-drag * seconds);
    return {position + terminal * seconds + (velocity - terminal) * ((1 - left) / drag),
            terminal + (velocity - terminal) * left};
  }
};

/// The motion after `seconds`, for something that cannot sink below `level`.
Motion Bouncing(Motion motion, float seconds, Vec2 gravity, const ParticleSettings& settings, float level) {
  constexpr int kHalvings = 12;
  motion.position.y = std::max(motion.position.y, level);
  for (int bounce = 0; bounce < kMostBounces; ++bounce) {
    const Motion free = motion.After(seconds, gravity, settings.drag);
    if (free.position.y >= level) return free;
    // The particle has not sunk at `above` and has at `below`; twelve halvings leave a gap of
    // `seconds` / 4096.
    float above = 0;
    float below = seconds;
    for (int i = 0; i < kHalvings; ++i) {
      const float middle = (above + below) / 2;
      (motion.After(middle, gravity, settings.drag).position.y >= level ? above : below) = middle;
    }
    // Taking `above` rather than `below` lets the next flight start no lower than the level.
    motion = motion.After(above, gravity, settings.drag);
    motion.velocity *= Vec2(settings.bounce, -settings.bounce);
    seconds -= above;
  }
  return {{motion.position.x, level}, {}};
}

}  // namespace

void ParticleEmitter::Play() {
  emitting_ = burstDue_ = true;
  // `clock_` is not reset, because the ages of particles still flying are measured by it.
  played_ = owed_ = 0;
}

void ParticleEmitter::Emit(int count) {
  const Affine frame = Owner().WorldTransform();
  for (int i = 0; i < count; ++i) Spawn(clock_, frame);
}

void ParticleEmitter::OnEnable() {
  if (settings.playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
  Stop();
  Clear();
}

void ParticleEmitter::LateUpdate() {
  if (!IsPlaying()) return;
  const float delta = settings.realTime ? Time::kTick : Time::Delta();
  // Goes before the clock moves, so the burst is born at the start of the tick and precedes this
  // tick's stream in the queue.
  if (emitting_ && std::exchange(burstDue_, false)) Emit(settings.burst);
  clock_ += delta;
  if (emitting_) Advance(delta);
  // Each life is picked only while drawing, so a particle stays queued for the longest possible
  // one.
  const float longestLife = std::max(settings.life.low, settings.life.high);
  while (!particles_.empty() && clock_ - particles_.front().birth >= longestLife) particles_.pop_front();
}

void ParticleEmitter::Advance(float delta) {
  owed_ += settings.rate * delta;
  // At 100 a second, 2.5 owed gives births 0.015 and 0.005 seconds before `clock_` and carries 0.5
  // over.
  if (owed_ >= 1) {
    const Affine frame = Owner().WorldTransform();
    // Births are spread over the tick, so that a fast stream does not come out in clumps.
    while (owed_ >= 1) Spawn(clock_ - --owed_ / settings.rate, frame);
  }
  played_ += delta;
  if (settings.duration <= 0) {
    emitting_ = settings.rate > 0;
  } else if (played_ >= settings.duration) {
    played_ = 0;
    emitting_ = burstDue_ = settings.loop;
  }
}

void ParticleEmitter::Spawn(double birth, const Affine& frame) {
  if (particles_.size() >= kMostParticles) particles_.pop_front();
  particles_.push_back({birth, VisualRandom().Next(), frame});
}

void ParticleEmitter::Draw(Painter& painter) const {
  if (particles_.empty()) return;
  // Particle positions are worked out in world space, so the owner's own transform is cancelled
  // first.
  const Affine now = Owner().WorldTransform();
  painter.Transform(now.Inverse());
  painter.SetBlend(settings.blend);
  painter.SetCrisp(false);
  for (const Particle& particle : particles_)
    DrawParticle(painter, particle, settings.worldSpace ? particle.frame : now);
}

void ParticleEmitter::DrawParticle(Painter& painter, const Particle& particle, const Affine& frame) const {
  // The picks below must keep their order from frame to frame, or the particle would jump; `aim`
  // is picked even when `radial` overrides it, so that the later picks stay the same.
  RandomGenerator random(particle.seed);
  const auto age = float(clock_ - particle.birth);
  const float life = Pick(settings.life, random);
  if (age >= life) return;
  const float progress = age / life;

  const float unit = std::sqrt(std::abs(Cross(frame.xAxis, frame.yAxis)));
  const Vec2 place = PlaceIn(settings.shape, random) * settings.extent;
  const Vec2 aim = Direction(Pick(settings.direction, random));
  const Vec2 heading = settings.radial && place != Vec2(0) ? Normalized(place) : aim;
  const Motion start{frame * place, frame.Vector(heading * Pick(settings.speed, random))};
  const float size = Pick(settings.size, random) * Mix(1.0f, settings.endScale, progress) * unit;
  const Vec2 gravity = settings.gravity * unit;
  const Motion motion = collisionPlane
                            ? Bouncing(start, age, gravity, settings, collisionPlane->WorldPosition().y + size / 2)
                            : start.After(age, gravity, settings.drag);

  const float rotation = Pick(settings.rotation, random);
  const float turned = rotation + Pick(settings.spin, random) * age;
  const float streak = Length(motion.velocity) * settings.stretch;
  Color shade = settings.colors.empty() ? kWhite : random.Pick(settings.colors);
  if (settings.endColor) shade = Mix(shade, *settings.endColor, progress);
  // A share of 0 never divides: progress is not negative and stays below 1.
  if (progress < settings.fadeIn) shade.a *= progress / settings.fadeIn;
  if (1 - progress < settings.fadeOut) shade.a *= (1 - progress) / settings.fadeOut;

  const Picture& picture = settings.picture.IsEmpty() ? Picture::SoftDot() : settings.picture;
  const Vec2 natural = picture.Size();
  if (natural.x <= 0) return;
  const Painter::Scope scope(painter);
  painter.Transform(Affine::Of(motion.position, streak > 0 ? AngleOf(motion.velocity) : turned));
  painter.DrawPicture(picture, Rect::Around({}, {size + streak, size * natural.y / natural.x}), shade);
}

}  // namespace engine
