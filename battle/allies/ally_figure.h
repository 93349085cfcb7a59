// How an ally of the fight is drawn: its roster figure behind the fighters, trailing ghosts of its Ki colour.
#pragma once

#include "foundation/fighters/fighter_figure.h"

namespace brawlora {

/// Puts the figure of `entry` on `body`, on `layer`, with its ghost trail.
FighterFigure& AddAllyFigure(GameObject& body, const RosterEntry& entry, int layer);

}  // namespace brawlora
