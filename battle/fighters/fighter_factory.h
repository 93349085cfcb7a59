// Puts a fighter's object together from its row of the roster: figure, animator, colliders, anchors, effects and
// skills. The row's kind chooses the skills and their poses, and its Ki colour the aura.
//
// The object is a child of `parent` and starts inactive. Make it the fighter in play, activate it and call `Init` or
// `InitInfor`. A giant ape is made in the same way from `Roster::Ape`, and then left alone: the special dresses it.
#pragma once

#include "engine/scene/game_object.h"
#include "foundation/prelude.h"

namespace brawlora {

class CharController;
class EnemyController;
struct RosterEntry;

CharController& CreateHero(const RosterEntry& entry, GameObject& parent, Vec2 position = {});
EnemyController& CreateEnemy(const RosterEntry& entry, GameObject& parent, Vec2 position = {});

}  // namespace brawlora
