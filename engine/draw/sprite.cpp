/*
 * Turns pictures and glows into painter calls around the object's origin. Movement is worked out
 * afresh from game time at each draw, so nothing is stored between frames.
 */
#include "engine/draw/sprite.h"

#include <array>
#include <glm/common.hpp>

#include "engine/time/time.h"

namespace engine {
namespace {

/// How far into its present cycle something is that has run at this rate since the start.
float CyclePosition(float cyclesPerSecond) { return float(std::fmod(Time::Elapsed() * cyclesPerSecond, 1.0)); }

}  // namespace

void Sprite::Draw(Painter& painter) const {
  const Vec2 natural = picture.Size();
  if (natural.x <= 0) return;
  Vec2 shown = size == Vec2(0) ? natural : size;
  // A 200 by 100 picture with a size of (0, 50) becomes 100 by 50.
  if (shown.x == 0) shown.x = shown.y * natural.x / natural.y;
  if (shown.y == 0) shown.y = shown.x * natural.y / natural.x;
  // A negative side swaps the rectangle's edges about the pivot, which mirrors the picture.
  shown *= Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
  painter.SetBlend(blend);
  painter.DrawPicture(picture, {-pivot * shown, (1.0f - pivot) * shown}, kWhite, resolution);
}

void ScrollingSurface::Draw(Painter& painter) const {
  constexpr std::array kTwoTriangles{0, 1, 2, 0, 2, 3};
  const Vec2 tile = tileSize.x > 0 && tileSize.y > 0 ? tileSize : size;
  const Rect surface = Rect::Around({}, size);
  if (surface.IsEmpty() || !painter.IsVisible(surface)) return;
  painter.SetBlend(blend);

  // `fract` brings any offset, negative ones too, into 0 to 1, since whole tiles of shift look the
  // same.
  const Vec2 shift = glm::fract(offset + Vec2(CyclePosition(speed.x), CyclePosition(speed.y)));
  // The shift can need one more copy: size 10, tile 4 and shift 0.75 give ceil(3.25) = 4, starting
  // at -3, 1, 5 and 9.
  const Vec2 count = glm::ceil(size / tile + shift);
  const auto cornerOf = [&](int column, int row) { return surface.min + (Vec2(column, row) - shift) * tile; };
  for (int row = 0; float(row) < count.y; ++row) {
    for (int column = 0; float(column) < count.x; ++column) {
      const Rect whole{cornerOf(column, row), cornerOf(column + 1, row + 1)};
      const Rect part = whole.Intersection(surface);
      if (part.IsEmpty() || !painter.IsVisible(part)) continue;
      // Measured from the whole tile, so that a tile cut at the edge shows part of the picture and
      // not a squeezed one.
      const auto at = [&](float x, float y) { return Vertex{{x, y}, kWhite, (Vec2(x, y) - whole.min) / tile}; };
      const std::array corners{at(part.min.x, part.min.y), at(part.max.x, part.min.y), at(part.max.x, part.max.y),
                               at(part.min.x, part.max.y)};
      painter.DrawMesh(picture, tile, corners, kTwoTriangles);
    }
  }
}

void Glow::Draw(Painter& painter) const {
  painter.Glow({}, radii * (1 + pulse * std::sin(2 * kPi * CyclePosition(pulseRate))), kWhite);
}

}  // namespace engine
