// A fighter's head and shoulders, as a still picture for tiles, lists and the fight's bars. One that is never seen
// costs next to nothing, so a list may hold one for every hero.
#pragma once

#include <optional>
#include <vector>

#include "engine/draw/drawable.h"
#include "engine/ui/view.h"
#include "foundation/fighters/roster.h"

namespace brawlora {

class Portrait : public Drawable {
 public:
  /// A square of this side about its object's origin. It shows nothing until it has a look.
  explicit Portrait(float size) : size_(size) {}

  /// It faces right unless flipped.
  bool flipX = false;
  /// Lets horns and crests stand out above the square. The other three sides always cut.
  bool openTop = false;
  /// Draws only its shape, in this colour: for a fighter not yet met.
  std::optional<Color> silhouette;

  void SetLook(const FighterLook& look);
  void Draw(Painter& painter) const override;

 private:
  struct Layer {
    Picture picture;
    Affine place;
  };

  float size_;
  std::optional<FighterLook> look_;
  /// Made at the first draw.
  mutable std::vector<Layer> layers_;
};

/// A square widget with a `Portrait`. Bind it to a `Ref<Portrait>` to change the look later.
View FighterPortrait(float size);
View FighterPortrait(float size, const FighterLook& look);

}  // namespace brawlora
