#include "battle/prototype/respawn_light.h"

#include "engine/draw/painter.h"

namespace brawlora::prototype {

void RespawnLight::Draw(Painter& painter) const {
  const float share = std::max(0.0f, intensity) / kFullIntensity;
  if (share <= 0) return;
  // A wide tall wash round the body, and a tighter, whiter heart.
  painter.Glow({}, Vec2(radius_, radius_ * 1.5f) * Mix(0.6f, 1.0f, Clamp01(share)), kWhite.WithAlpha(Clamp01(share)));
  painter.Glow({}, Vec2(radius_ * 0.35f) * Mix(0.5f, 1.0f, Clamp01(share)), kWhite.WithAlpha(Clamp01(share * 0.8f)));
}

}  // namespace brawlora::prototype
