// How a Ki blast looks in flight: a white-hot core inside its colour, a halo of light and a shape of its own ahead of a
// tail. The object's x axis is the way it flies. It swells out of the hand in its first moments and never stands
// still: flames flicker, rings pulse, stars and shards turn.
#pragma once

#include "engine/core/color.h"
#include "engine/draw/drawable.h"
#include "foundation/prelude.h"

namespace brawlora {

enum class BlastShape {
  /// A ball of light with a tapering flame behind it.
  Comet,
  /// A ball wound about by two ribbons.
  Spiral,
  /// A turning four-pointed star.
  Star,
  /// A curved blade, hollow side behind.
  Crescent,
  /// A pointed lance in a crackle of lightning.
  Bolt,
  /// A ball inside a spinning ring.
  Ring,
  /// A faceted crystal point.
  Shard,
  /// A fireball of licking tongues.
  Flame,
  /// A dark core in a burning rim.
  Void,
  /// Two balls that wind about each other.
  Twin,
};

struct BlastStyle {
  BlastShape shape = BlastShape::Comet;
  /// The inner colour, nearly white, and the colour of the energy about it.
  Color core = kWhite;
  Color energy = kWhite;
  /// Half the height of the core, in world units.
  float radius = 0.3f;
};

class BlastLook : public Drawable {
 public:
  explicit BlastLook(const BlastStyle& look) : style(look) {}

  BlastStyle style;

  void Draw(Painter& painter) const override;

 private:
  void OnEnable() override;

  double shownAt_ = 0;
};

}  // namespace brawlora
