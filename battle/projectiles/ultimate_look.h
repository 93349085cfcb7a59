// How the objects of power skill 2 look: each family has a shape and a motion of its own, a white-hot core inside its
// colour, a glow, a trail or wake, and they never stand still. The object's x axis is the way that it flies or points.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/color.h"
#include "engine/draw/drawable.h"
#include "engine/scene/game_object.h"
#include "foundation/prelude.h"

namespace engine {
class LineRenderer;
}

namespace brawlora {

enum class UltimateShape {
  /// A sun: a bright sphere under a turning corona of flares, with rings of light that wind about it.
  Ball,
  /// A planet of energy: a banded sphere with a ring that tilts about it and moons that circle it.
  Orb,
  /// A great blade of light with a hilt of sparks and an edge that gleams.
  Blade,
  /// A serpent of light: a horned head that leads a body of glowing scales.
  Dragon,
  /// A spear of light that rises on a column of fire.
  Pillar,
};

struct UltimateStyle {
  UltimateShape shape = UltimateShape::Ball;
  Color core = kWhite;
  Color energy = kWhite;
  /// Half the height of the shape at the object's scale 1, in world units.
  float radius = 0.3f;
};

class UltimateLook : public Drawable {
 public:
  explicit UltimateLook(const UltimateStyle& look) : style(look) {}

  UltimateStyle style;

  void Draw(Painter& painter) const override;

 private:
  void OnEnable() override;
  void LateUpdate() override;

  double shownAt_ = 0;
  /// The dragon's way, in the world, newest first.
  std::deque<Vec2> path_;
};

/// Draws the beams of the lines on its object as rivers of light: a glow, a body whose edges ripple, a white core,
/// rings that run out along it, a flare at the hand and a burst at the far end. The lines themselves are not drawn.
class BeamLook : public Drawable {
 public:
  BeamLook(Color core, Color energy) : core_(core), energy_(energy) {}

  std::vector<Ref<LineRenderer>> lines;
  /// Lightning that braids two lines together.
  bool braided = false;

  void Draw(Painter& painter) const override;

 private:
  void OnEnable() override;

  Color core_, energy_;
  double shownAt_ = 0;
};

}  // namespace brawlora
