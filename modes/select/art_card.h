// A card of painted art with a rim, on which a mode or a chapter is chosen. The art keeps its lowest part dark for the
// caption, which the card pins there.
#pragma once

#include "engine/ui/view.h"
#include "foundation/ui/kit/words.h"

namespace brawlora {

/// Binds as `Face` (the rim) and `Image` (the art). `overlay` is stacked over the art.
View ArtCard(const kit::Art& art, const kit::Words& caption, Vec2 size, const Views& overlay = {});

}  // namespace brawlora
