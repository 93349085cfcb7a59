// The kit's surfaces, drawn as SVG at the size at which they are shown. Most are a `Face::Paint`.
#pragma once

#include "engine/draw/picture.h"
#include "foundation/ui/theme.h"

namespace brawlora::kit::paints {

/// Every picture is this much larger than its widget on each side, for outlines and shadows.
constexpr float kBleed = 10;
/// A sliced surface is painted at this size, and keeps its look within `kSliceCorner` of its edges.
constexpr Vec2 kSliceSize{96, 96};
constexpr float kSliceCorner = 20;

/// How much of a button's height is its side, below the face that carries the label.
float ButtonLip(float height);
Picture Button(Vec2 size, Tone tone, bool down, float lean);

Picture Panel(Vec2 size, Color accent);
Picture Well(Vec2 size, Color accent);
Picture Card(Vec2 size, Color accent);
Picture Plate(Vec2 size, Color accent);
Picture Outline(Vec2 size, Color accent);

Picture LeaningWell(Vec2 size, Color accent);
Picture LeaningPlate(Vec2 size, Color accent);
Picture Ribbon(Vec2 size, Color accent);
Picture Tile(Vec2 size, Color accent);
Picture Pill(Vec2 size, Color accent);
Picture Medallion(Vec2 size, Color accent);

/// Upright; the bar leans them.
Picture BarTrack(Vec2 size);
Picture BarFill(Vec2 size, Color color);

}  // namespace brawlora::kit::paints
