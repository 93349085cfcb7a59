// How the objects of power skill 1 look: a white-hot core in a glow of their colour, a shape and a motion of their own
// family, and a wake or trail. The object's x axis is the way that it points or flies.
//
// Beams draw along the line of the `LineRenderer` on their object, so they grow, hold and thin with it; the other
// families are drawn for their object's own scale, which their skills tween as they charge.
#pragma once

#include "engine/core/color.h"
#include "engine/draw/drawable.h"
#include "foundation/prelude.h"

namespace brawlora {

enum class Power1Shape {
  /// Beams, each with its own pattern along the shaft.
  SpiralBeam,
  CrackleBeam,
  TideBeam,
  GearBeam,
  SteelBeam,
  VoidBeam,
  SunBeam,
  AstralBeam,
  /// A molten sphere under a licking corona.
  Orb,
  /// The glyph of light on the ground from which the ray rises.
  Prism,
  /// The ray itself, a thin shaft with beads of light running along it.
  Ray,
  /// A spinning pod of leaf blades.
  Seed,
  /// A faceted crystal dart.
  Dart,
  /// Balls of energy held over the head: a star in two turning rings, a puffball, a burning sun.
  StarBall,
  SporeBall,
  EmberBall,
  /// A turning ring of broken arcs behind a ball.
  Halo,
  /// The slash and streak of a dash strike, round the fighter's body.
  Slash,
};

struct Power1Style {
  Power1Shape shape = Power1Shape::SpiralBeam;
  /// The inner colour, nearly white, and the colour of the energy about it.
  Color core = kWhite;
  Color energy = kWhite;
  /// The core's radius, or for a beam half its body's width, in the object's units.
  float size = 0.5f;
};

class Power1Look : public Drawable {
 public:
  explicit Power1Look(const Power1Style& look) : style(look) {}

  Power1Style style;

  void Draw(Painter& painter) const override;

 private:
  void OnEnable() override;

  double shownAt_ = 0;
};

}  // namespace brawlora
