/*
 * Computes colours and corner points for the looks: `Faded` scales the opacity, while `Deepened`
 * replaces it.
 */
#include "battle/projectiles/energy_paint.h"

#include <algorithm>

namespace brawlora {

Color Faded(Color color, float alpha) { return color.WithAlpha(color.a * alpha); }

Color Deepened(Color color, float shade, float alpha) {
  return Color{color.r * shade, color.g * shade, color.b * shade, alpha};
}

// Corners alternate between outer and inner: 5 points give 10, 36 degrees apart; zero or fewer
// give none.
std::vector<Vec2> StarOutline(float spin, int points, float outer, float inner, Vec2 center) {
  std::vector<Vec2> outline;
  outline.reserve(static_cast<std::size_t>(std::max(points, 0)) * 2);
  for (int i = 0; i < points * 2; ++i) {
    outline.push_back(center + Direction(spin + float(i) * 180 / float(points)) * (i % 2 ? inner : outer));
  }
  return outline;
}

}  // namespace brawlora
