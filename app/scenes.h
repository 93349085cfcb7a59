// The assembly of the game's two scenes. Each function creates its scene's objects; see `Scene::Register`.
#pragma once

#include "foundation/prelude.h"

namespace brawlora {

void BuildMenuScene();
void BuildBattleScene();

/// What each scene has a copy of its own, which lives and ends with it: the leaderboard client, the flash sale's
/// clock and the subscription's state.
void CreateSceneServices();

}  // namespace brawlora
