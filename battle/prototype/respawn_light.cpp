#include "battle/prototype/respawn_light.h"

#include "engine/draw/painter.h"

namespace brawlora::prototype {
namespace {

constexpr float kWashAlpha = 0.6f, kHeartAlpha = 0.45f;

}  // namespace

void RespawnLight::Draw(Painter& painter) const {
  const float share = std::max(0.0f, intensity) / kFullIntensity;
  if (share <= 0) return;
  // A wide, tall wash round the body that leaves it readable, and a small heart.
  const float reach = Mix(0.6f, 1.0f, Clamp01(share));
  painter.Glow({}, Vec2(radius_, radius_ * 1.5f) * reach, kWhite.WithAlpha(kWashAlpha * Clamp01(share)));
  painter.Glow({}, Vec2(radius_ * 0.3f) * reach, kWhite.WithAlpha(kHeartAlpha * Clamp01(share)));
}

}  // namespace brawlora::prototype
