/*
 * Joins an ally's drawn figure to a faint ghost trail in its Ki colour, which is switched on here,
 * so callers have nothing further to start.
 */
#include "battle/allies/ally_figure.h"

#include "battle/fighters/effects/aura.h"
#include "engine/animation/ghost_trail.h"

namespace brawlora {
namespace {

constexpr float kGhostAlpha = 0.45f;

}  // namespace

FighterFigure& AddAllyFigure(GameObject& body, const RosterEntry& entry, int layer) {
  FighterFigure& figure = body.Add<FighterFigure>(entry.look);
  figure.layer = layer;
  GhostTrail& trail = body.Add<GhostTrail>(figure);
  trail.color = KiColor(entry.kiColor).WithAlpha(kGhostAlpha);
  trail.emitting = true;
  return figure;
}

}  // namespace brawlora
