/*
 * Draws the light, dust and change of size around the ape's coming and going. The two drawables
 * compute their whole look from the time since they were last enabled, so they hold no animation
 * state and can be used again from the pool. The show functions spawn them from recipes built
 * once, on the first call, and hand them back to the pool after a set time. Growing and shrinking
 * work on the scale of the fighter's figure through tweens, not on the fighter's own object.
 */
#include "battle/specials/ape_arrival.h"

#include "battle/camera/camera_controller.h"
#include "battle/fighters/fighter_behaviour.h"
#include "battle/match/game_manager.h"
#include "engine/draw/painter.h"
#include "engine/draw/particles.h"
#include "engine/scene/pool.h"
#include "engine/time/time.h"
#include "foundation/fighters/fighter_figure.h"

namespace brawlora {
namespace {

// The colors of the shaft, then those of the dust and the flash on the floor.
constexpr Color kMoonlight = Color::Hex(0xC8D8FF), kMoonCore = Color::Hex(0xF4F8FF);
constexpr Color kDust = Color::Hex(0xB8A890), kQuakeLight = Color::Hex(0xE8F0FF);
/// From the feet up into the sky, and its width at the feet and at the top.
constexpr float kShaftHeight = 24, kShaftFoot = 1.6f, kShaftTop = 3.4f;
constexpr float kShaftFadeSeconds = 0.3f;
/// The ape starts at about the size of the fighter that it replaces.
constexpr float kGrowFrom = 0.5f, kGrowSeconds = 0.45f;
constexpr float kShrinkFrom = 1.7f, kShrinkSeconds = 0.35f;
constexpr float kQuakeSeconds = 0.6f, kQuakeRadius = 5.5f, kQuakeSquash = 0.28f;
constexpr float kShakeSeconds = 0.4f, kShake = 0.35f;

/// A soft, widening shaft with a bright line in it, lit from above.
class Moonbeam : public Drawable {
 public:
  // Set anew after each spawn, since a pooled beam still carries the length of its last use.
  float seconds = 1;

  void Draw(Painter& painter) const override {
    const auto age = float(Time::Elapsed() - shownAt_);
    // One ramp rises from the start and the other falls toward the end, and the smaller one
    // counts. With 2 seconds the alpha is 0.5 at 0.15 s and again at 1.85 s. A beam shorter than
    // 0.6 s never gets to full strength: one of 0.4 s peaks at about 0.67.
    const float in = Clamp01(age / kShaftFadeSeconds), out = Clamp01((seconds - age) / kShaftFadeSeconds);
    const float alpha = std::min(in, out);
    // Widens and narrows the foot of the outer shaft by up to 5 percent; the top and the bright
    // core keep their width.
    const float shimmer = 1 + 0.05f * std::sin(age * 9);
    const std::array<Vec2, 4> shaft{
        {{-kShaftFoot * shimmer, 0}, {kShaftFoot * shimmer, 0}, {kShaftTop, kShaftHeight}, {-kShaftTop, kShaftHeight}}};
    painter.FillPolygon(shaft, kMoonlight.WithAlpha(0.22f * alpha));
    const std::array<Vec2, 4> core{{{-kShaftFoot * 0.35f, 0},
                                    {kShaftFoot * 0.35f, 0},
                                    {kShaftTop * 0.3f, kShaftHeight},
                                    {-kShaftTop * 0.3f, kShaftHeight}}};
    painter.FillPolygon(core, kMoonCore.WithAlpha(0.35f * alpha));
    painter.Glow({}, Vec2(kShaftFoot * 2.2f, 0.6f), kMoonCore.WithAlpha(0.7f * alpha));
  }

 private:
  // Restarts the clock at each use, without which a beam from the pool would count its age from an
  // earlier one.
  void OnEnable() override { shownAt_ = Time::Elapsed(); }

  double shownAt_ = 0;
};

/// A ring that runs out along the floor, and a flash where the ape has landed.
class Quake : public Drawable {
 public:
  void Draw(Painter& painter) const override {
    // Stays at 1 once the time is over, where `left` is 0 and the ring is fully transparent, so
    // nothing shows while the object waits for its dust.
    const float share = Clamp01(float(Time::Elapsed() - shownAt_) / kQuakeSeconds);
    // The ring shoots out fast and then slows, while its strength falls evenly. Halfway through,
    // `spread` is 0.875, so the outer ring has a radius of about 4.8 and a width of 0.29.
    const float spread = Eased(Ease::OutCubic, share), left = 1 - share;
    painter.Glow({}, Vec2(kQuakeRadius * spread * 1.2f, kQuakeRadius * spread * 0.35f),
                 kQuakeLight.WithAlpha(0.6f * left));
    // Flattens the two rings into ellipses that seem to lie on the floor. The glow is drawn before
    // this because its own size is already flat.
    painter.Transform(Affine::Of({}, 0, {1, kQuakeSquash}));
    painter.StrokeArc({}, kQuakeRadius * spread, 0.5f * left + 0.04f, kQuakeLight.WithAlpha(left));
    painter.StrokeArc({}, kQuakeRadius * spread * 0.7f, 0.3f * left + 0.04f, kWhite.WithAlpha(left));
  }

 private:
  void OnEnable() override { shownAt_ = Time::Elapsed(); }

  double shownAt_ = 0;
};

}  // namespace

// The beam is placed once, at the fighter's position at the call, and does not follow it
// afterwards. It goes back to the pool just as its fade reaches zero.
void ShowMoonbeam(const FighterBehaviour& fighter, float seconds) {
  static const ObjectTemplate recipe{
      "Moonbeam", [](GameObject& object) { object.Add<Moonbeam>().layer = FighterLayer::kAura - 10; }};
  GameObject& object = Pool::Spawn(recipe, fighter.Position());
  object.Get<Moonbeam>()->seconds = seconds;
  Pool::Recycle(object, seconds);
}

void ShowApeArrival(const FighterBehaviour& ape) {
  static const ObjectTemplate recipe{"ApeQuake", [](GameObject& object) {
                                       object.Add<Quake>().layer = FighterLayer::kSparks;
                                       object
                                           .Add<ParticleEmitter>(ParticleSettings{.burst = 36,
                                                                                  .life = {0.4f, 0.8f},
                                                                                  .shape = EmitterShape::Disc,
                                                                                  .extent = {2.4f, 0.2f},
                                                                                  .direction = {20, 160},
                                                                                  .speed = {2, 6},
                                                                                  .gravity = {0, -9},
                                                                                  .drag = 2,
                                                                                  .size = {0.15f, 0.35f},
                                                                                  .endScale = 1.6f,
                                                                                  .colors = {kDust, kQuakeLight},
                                                                                  .fadeOut = 0.7f})
                                           .layer = FighterLayer::kSparks - 1;
                                     }};
  // Takes only x from the ape and y from the floor, so that the ring lies on the ground even if
  // the ape is above it.
  GameObject& quake = Pool::Spawn(recipe, {ape.Position().x, FighterBehaviour::kFloorY});
  // The extra 0.3 s outlasts the dust, whose grains live up to 0.8 s while the ring is gone after
  // 0.6 s.
  Pool::Recycle(quake, kQuakeSeconds + 0.3f);

  GameObject& figure = ape.figure->Owner();
  // An older tween still running on the figure would fight with the new one over the scale.
  Tween::KillAll(figure);
  figure.scale = Vec2(kGrowFrom);
  // This ease overshoots, so the ape swells a little past its full size before it settles at 1.
  Tween::Scale(figure, 1, kGrowSeconds).Ease(Ease::OutBack);
  GameManager::Instance()->cameraController->ShakeCamera(kShakeSeconds, kShake, true);
}

// Starts the fighter's figure at 1.7 times its size and eases it down to 1 without overshoot;
// there is no ring, dust or shake here.
void ShowApeDeparture(const FighterBehaviour& fighter) {
  GameObject& figure = fighter.figure->Owner();
  Tween::KillAll(figure);
  figure.scale = Vec2(kShrinkFrom);
  Tween::Scale(figure, 1, kShrinkSeconds).Ease(Ease::OutCubic);
}

}  // namespace brawlora
