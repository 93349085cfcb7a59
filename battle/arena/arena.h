// The scenery behind a fight. All its depth and motion are worked out from the camera and the clock when it is drawn,
// so it costs nothing in a tick.
#pragma once

#include "engine/draw/drawable.h"
#include "foundation/prelude.h"

namespace brawlora {

class Arena : public Drawable {
 public:
  /// The row of `Arenas()` that is shown.
  int index = 0;

  void Draw(Painter& painter) const override;
};

/// The dark behind a power skill's close-up, with lines that rush towards the middle of the picture.
class Veil : public Drawable {
 public:
  void Draw(Painter& painter) const override;

 private:
  void OnEnable() override;
  double shownAt_ = 0;
};

/// The night and the full moon under which a fighter turns into the giant ape.
class Moonlight : public Drawable {
 public:
  void Draw(Painter& painter) const override;
};

}  // namespace brawlora
