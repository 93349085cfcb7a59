// The honeycomb lens that a blocking fighter holds up.
#pragma once

#include "engine/draw/drawable.h"
#include "foundation/prelude.h"

namespace brawlora {

/// Its object's origin is the chest, and it bulges towards +x.
class Shield : public Drawable {
 public:
  explicit Shield(Color ki) : ki_(ki) {}

  /// Flares as it stops a hit.
  void Ripple();
  void Draw(Painter& painter) const override;

 private:
  void OnEnable() override;
  void DrawCells(Painter& painter, float age, float flare) const;

  Color ki_;
  double shownAt_ = 0, struckAt_ = -1;
};

}  // namespace brawlora
