/*
 * Paints a pulsing ball of light with turning rays, and builds two objects around it: a small one
 * that follows a bone, and a larger one at a fixed place that also draws particles in. Both are
 * handed back switched off. Enabling one restarts its age, which drives the swelling, the pulse
 * and the rays.
 */
#include "battle/fighters/effects/energy_glow.h"

#include "battle/fighters/fighter_behaviour.h"
#include "engine/animation/skeleton.h"
#include "engine/draw/particles.h"
#include "engine/time/time.h"

namespace brawlora {
namespace {

/// A white core in a coloured band, with turning rays. It swells to its radius after it is shown.
class EnergyGlow : public Drawable {
 public:
  EnergyGlow(Color ki, float radius, float swellSeconds) : ki_(ki), radius_(radius), swellSeconds_(swellSeconds) {
    layer = FighterLayer::kGlow;
  }

  void Draw(Painter& painter) const override {
    constexpr int kRays = 6;
    const auto age = float(Time::Elapsed() - shownAt_);
    const float swell = Mix(0.3f, 1.0f, Eased(Ease::OutQuad, age / swellSeconds_));
    // The pulse changes the radius by 8 percent either way, about six times a second. The rays and
    // discs are measured from this radius and so beat with it.
    const float radius = radius_ * swell * (1 + 0.08f * std::sin(age * 38));
    painter.Glow({}, Vec2(radius * 4), ki_.WithAlpha(0.7f));
    for (int ray = 0; ray < kRays; ++ray) {
      // Each ray varies between 1.4 and 3.2 times the radius, and the shift by its number keeps
      // the six out of step.
      const float length = radius * (2.3f + 0.9f * std::sin(age * 17 + float(ray) * 2.1f));
      const Vec2 tip = Direction(age * 110 + float(ray) * 360 / kRays) * length;
      const std::array<StrokePoint, 2> line{{{{}, radius * 0.7f, kWhite}, {tip, 0, ki_}}};
      painter.Stroke(line);
    }
    // The discs cover the broad roots of the rays. The white one leaves the outer 28 percent of
    // the radius coloured.
    painter.FillCircle({}, radius, ki_.WithAlpha(0.9f));
    painter.FillCircle({}, radius * 0.72f, kWhite);
  }

 private:
  void OnEnable() override { shownAt_ = Time::Elapsed(); }

  Color ki_;
  float radius_, swellSeconds_;
  double shownAt_ = 0;
};

}  // namespace

GameObject& CreateHandGlow(GameObject& parent, Skeleton& figure, std::string bone, Color ki) {
  GameObject& glow = parent.AddChild("HandGlow");
  glow.SetActive(false);
  glow.Add<BoneFollower>(figure, std::move(bone), Vec2(8, 0));
  glow.Add<EnergyGlow>(ki, 0.16f, 0.08f);
  return glow;
}

GameObject& CreateChargeGlow(GameObject& parent, Vec2 position, Color ki) {
  GameObject& glow = parent.AddChild("ChargeGlow");
  glow.SetActive(false);
  glow.position = position;
  // Negative radial speed pulls particles inwards from the ring. In 0.3 seconds they cover 1.35 to
  // 1.8 of its radius of 1.9, so they die before they cross the centre.
  glow.Add<ParticleEmitter>(ParticleSettings{.rate = 70,
                                             .life = 0.3f,
                                             .shape = EmitterShape::Ring,
                                             .extent = Vec2(1.9f),
                                             .radial = true,
                                             .speed = {-6, -4.5f},
                                             .worldSpace = false,
                                             .size = {0.06f, 0.12f},
                                             .stretch = 0.07f,
                                             .colors = {ki, kWhite},
                                             .fadeIn = 0.4f,
                                             .fadeOut = 0.1f})
      .layer = FighterLayer::kGlow;
  glow.Add<EnergyGlow>(ki, 0.38f, 0.7f);
  return glow;
}

}  // namespace brawlora
