// The flashes with which a fighter disappears, turns up, or changes shape. Each goes back to the pool by itself.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "foundation/prelude.h"

namespace brawlora {

/// `center` is the fighter's chest, in the world.
void ShowTeleportFlash(Vec2 center, Color ki);
void ShowTransformFlash(Vec2 center, Color ki);

}  // namespace brawlora
