// Dresses a rig in a look of the roster, by the rules in resources/art/fighters/README.md.
#pragma once

#include "engine/animation/rig.h"
#include "engine/animation/skin.h"
#include "foundation/fighters/roster.h"

namespace brawlora {

Skin MakeFighterSkin(const FighterLook& look, const Rig& rig);

}  // namespace brawlora
