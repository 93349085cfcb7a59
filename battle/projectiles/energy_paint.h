// The strokes that every look of a thrown or fired energy shares: colours faded or deepened from its own, the outline
// of a star or a flare, and a ring seen at a slant. Each look keeps its own proportions; these only draw them.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/color.h"
#include "engine/draw/painter.h"
#include "foundation/prelude.h"

namespace brawlora {

/// The colour with its opacity scaled by `alpha`.
Color Faded(Color color, float alpha);
/// A darker rim of the energy's colour, so that a shape holds against a pale sky too: each channel scaled by `shade`,
/// at the opacity `alpha`.
Color Deepened(Color color, float shade, float alpha);
/// `points` spikes reaching `outer` from `center`, with notches at `inner` between them, the first at `spin` degrees.
std::vector<Vec2> StarOutline(float spin, int points, float outer, float inner, Vec2 center = {});
/// An upright ellipse of the given half width and half height, stroked in `Steps` straight pieces.
template <std::size_t Steps>
void StrokeEllipse(Painter& painter, Vec2 center, Vec2 radii, float width, Color color) {
  std::array<StrokePoint, Steps + 1> ring{};
  for (std::size_t i = 0; i <= Steps; ++i) {
    const Vec2 around = Direction(float(i) * 360 / float(Steps));
    ring[i] = {center + Vec2(around.x * radii.x, around.y * radii.y), width, color};
  }
  painter.Stroke(ring);
}

}  // namespace brawlora
